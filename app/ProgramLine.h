#pragma once
// How the programs end a run they cannot do: one line on standard error that
// names the program and the problem, and exit code 2 for a request they
// refuse (a usage error, a missing or unreadable input, a folder where a
// file belongs), 1 for work that fails.

#include "Stage/core/LogSink.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace program {

constexpr int kFailed = 1;
constexpr int kRefused = 2;

// Writes "<program>: <problem>" on standard error; gives kRefused.
inline int Refuse(std::string_view name, std::string_view problem) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(problem.size()),
                 problem.data());
    return kRefused;
}

// The parser's message, or, where it does not name the word it could not
// place (an unknown subcommand reads as a missing one), the word itself.
inline std::string UnknownWord(const CLI::App& app, const std::string& message) {
    const CLI::App* at = &app;
    for (const CLI::App* sub : app.get_subcommands()) at = sub;
    const std::vector<std::string> rest = at->remaining();
    if (rest.empty() || message.find(rest.front()) != std::string::npos) return message;
    const std::string& word = rest.front();
    if (word.starts_with("-")) return word + " is not an option";
    std::string names;
    for (const CLI::App* sub : at->get_subcommands({})) names += (names.empty() ? "" : ", ") + sub->get_name();
    if (names.empty()) return word + " is not expected";
    return word + " is not a subcommand (" + names + ")";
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
        return Refuse(name, UnknownWord(app, e.what()) + " (--help lists the options)");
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

// Why a file to write cannot be written there: a folder stands in its
// place; nothing otherwise (the write itself reports the rest).
inline std::optional<std::string> OutputFileProblem(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return file.string() + " is a folder, not a file";
    return std::nullopt;
}

// Why a folder to read cannot be used: not there, or a file.
inline std::optional<std::string> InputFolderProblem(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(folder, ec);
    if (!std::filesystem::exists(status)) return folder.string() + " is not there";
    if (!std::filesystem::is_directory(status)) return folder.string() + " is a file, not a folder";
    return std::nullopt;
}

// Holds back the log lines of a reader whose failure the program reports
// in its own one line; Release() writes them after all (the reading
// succeeded, and its notes stand).
class HeldLog {
public:
    HeldLog() = default;
    HeldLog(const HeldLog&) = delete;
    HeldLog& operator=(const HeldLog&) = delete;
    void Release() {
        for (const stage::LogEntry& entry : capture_.Take()) {
            stage::LogSink::Write(entry.level, entry.message, entry.context);
        }
    }

private:
    stage::LogCapture capture_{false};
};

}  // namespace program
