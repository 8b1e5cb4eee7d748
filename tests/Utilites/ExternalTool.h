#pragma once
// Small helpers of the Utilites tests: temporary files and running an
// independent tool (openssl, md5sum, python3).

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "Stage/runtime/HexText.h"
#include "tests/TestPaths.h"

namespace externaltool {

// A fresh path under the temporary folder, unique per process and call, so
// tests running in parallel never share a file.
// Everything made under it is removed when the test program ends.
inline std::filesystem::path TempPath(std::string_view stem) {
    struct Folder {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("tervalo-utilites-tests-" + std::to_string(::getpid()));
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static Folder folder;
    static int counter = 0;
    std::filesystem::create_directories(folder.path);
    return folder.path / (std::string(stem) + "-" + std::to_string(++counter));
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    const std::string s = ReadFile(path);
    return std::vector<std::uint8_t>(s.begin(), s.end());
}

struct CommandResult {
    int status = -1;
    std::string out;
};

// Runs a shell command and collects its standard output.
inline CommandResult RunCommand(const std::string& command) {
    CommandResult r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return r;
    }
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) {
        r.out.append(buf, n);
    }
    r.status = ::pclose(pipe);
    return r;
}

inline std::string Python() { return TERVALO_PYTHON; }
inline std::string Fixture(std::string_view name) { return std::string(TERVALO_FIXTURES_DIR) + "/" + std::string(name); }

inline std::string Hex(std::string_view bytes) { return stage::ToHex(bytes); }

// The bytes of a hex text (two digits a byte).
inline std::vector<std::uint8_t> FromHex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// The samples a fixture script prints as "name hex" lines, by name.
inline std::map<std::string, std::string> FixtureSamples(std::string_view script) {
    std::map<std::string, std::string> samples;
    std::istringstream lines(RunCommand(Python() + " " + Fixture(script)).out);
    std::string name, hex;
    while (lines >> name >> hex) samples[name] = hex;
    return samples;
}

}  // namespace externaltool
