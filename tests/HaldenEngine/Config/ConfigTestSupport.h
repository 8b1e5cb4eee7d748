#pragma once
// Helpers of the configuration-reader tests: temporary folders, files,
// running the fixture script and the cipher settings with test keys.

#include "Utilites/Crypto/AESHelper.h"
#include "Utilites/Crypto/CipherSettings.h"
#include "tests/TestPaths.h"
#include "tests/Utilites/ExternalTool.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace cftest {

// The test keys the fixture script enciphers with.
inline constexpr std::string_view kFileKey = "CfTestFileKey-0123456789abcdefgh";
inline constexpr std::string_view kGeneralKey = "CfTestGeneralKey-9876543210zyxwv";
inline constexpr std::string_view kIV = "cf-test-iv-16byt";

using externaltool::Fixture;
using externaltool::Hex;

inline std::string FileKeyHex() {
    const auto key = AESHelper::KeyBytes(kFileKey);
    return Hex(std::string_view(reinterpret_cast<const char*>(key.data()), key.size()));
}

// Installs the test keys for the life of the object.
struct TestKeys {
    TestKeys() {
        CipherSettings::SetFileKey(kFileKey);
        CipherSettings::SetGeneralKey(kGeneralKey);
        CipherSettings::SetIV(kIV);
    }
    ~TestKeys() {
        CipherSettings::ResetToDefaults();
        AESHelper::ResetTransforms();
    }
};

// A fresh folder under the temporary folder, removed with the object.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("tervalo-cf-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view rel) const { return path_ / rel; }

private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::uint8_t> Bytes(std::string_view s) {
    return std::vector<std::uint8_t>(s.begin(), s.end());
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) { return Bytes(ReadFile(path)); }

// Runs a shell command; its exit status.
inline int Run(const std::string& command) { return std::system(command.c_str()); }

// Runs tests/fixtures/config_packs.py on a JSON description and returns the
// pack bytes it wrote.
inline std::vector<std::uint8_t> MakePack(const TempDir& dir, const std::string& jsonDescription) {
    static int counter = 0;
    const auto desc = dir / ("pack-" + std::to_string(++counter) + ".json");
    const auto out = dir / ("pack-" + std::to_string(counter) + ".bin");
    WriteFile(desc, jsonDescription);
    const std::string cmd = std::string("'") + TERVALO_PYTHON + "' '" + Fixture("config_packs.py") + "' '" +
                            desc.string() + "' '" + out.string() + "'";
    if (Run(cmd) != 0) return {};
    return ReadBytes(out);
}

}  // namespace cftest

#include <nlohmann/json.hpp>

namespace cftest {

// A pack description for config_packs.py with the test keys.
inline nlohmann::json PackDescription(std::string_view kind) {
    nlohmann::json d;
    d["kind"] = kind;
    d["key"] = FileKeyHex();
    d["iv"] = Hex(kIV);
    d["entries"] = nlohmann::json::array();
    return d;
}

inline nlohmann::json Entry(std::int64_t number, std::string_view name, std::string_view text) {
    nlohmann::json e;
    e["number"] = number;
    e["name"] = name;
    e["text"] = text;
    return e;
}

inline std::vector<std::uint8_t> MakePack(const TempDir& dir, const nlohmann::json& description) {
    return MakePack(dir, description.dump());
}

// A table text of `rows` rows whose cells do not compress well.
inline std::string NoisyTable(int rows, std::uint32_t seed) {
    std::string text = "编号,名称,数值\nid,name,value\nint,string,float\n";
    std::uint32_t x = seed * 2654435761u + 1;
    for (int r = 0; r < rows; ++r) {
        text += std::to_string(r) + ",";
        for (int i = 0; i < 24; ++i) {
            x = x * 1664525u + 1013904223u;
            text += static_cast<char>('A' + (x >> 24) % 52 % 26 + ((x >> 20) & 1) * 32);
        }
        text += "," + std::to_string(x % 1000) + "." + std::to_string(r % 10) + "\n";
    }
    return text;
}

}  // namespace cftest
