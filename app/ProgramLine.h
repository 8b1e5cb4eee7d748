#pragma once
// How the programs end a run they cannot do: one line on standard error that
// names the program and the problem, and exit code 2 for a request they
// refuse (a usage error, a missing or unreadable input, a folder where a
// file belongs), 1 for work that fails.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace program {

constexpr int kFailed = 1;
constexpr int kRefused = 2;

// Writes "<program>: <problem>" on standard error; gives kRefused.
inline int Refuse(std::string_view name, std::string_view problem) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(problem.size()),
                 problem.data());
    return kRefused;
}

// Parses the command line: nothing when the program goes on, else its exit
// code (0 once --help is printed, kRefused for a usage error, in one line).
inline std::optional<int> Parse(CLI::App& app, std::string_view name, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return Refuse(name, std::string(e.what()) + " (--help lists the options)");
    }
    return std::nullopt;
}

// Why a file to read cannot be read: not there, a folder, or not readable;
// nothing when it can.
inline std::optional<std::string> InputFileProblem(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return file.string() + " is not there";
    if (std::filesystem::is_directory(status)) return file.string() + " is a folder, not a file";
    if (!std::ifstream(file, std::ios::binary).is_open()) return file.string() + " cannot be read";
    return std::nullopt;
}

}  // namespace program
