// The bundled package files and file-server tree are what
// tools/make_content.py makes, byte for byte, so the checked-in content can
// always be rebuilt from the generator.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "LauncherTestSupport.h"
#include "tests/Stage/net/NetTestSupport.h"
#include "tests/TestPaths.h"

namespace {

// The content check is a test of its own (content_check).
constexpr const char* kGenerator = "tools/make_content.py --platform Android --skip-check";

std::map<std::string, std::string> Files(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(root).generic_string()] = launchertest::ReadFile(entry.path());
        }
    }
    return files;
}

TEST(SampleContent, IsWhatTheGeneratorMakes) {
    nettest::TempDir out;
    const std::string source = TERVALO_SOURCE_DIR;
    // The bundled file-server tree is the one of platform 11, the start-up's.
    const std::string cmd = std::string(TERVALO_PYTHON) + " " + source + "/" + kGenerator + " " + out.Path().string() +
                            " > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::filesystem::path content = std::filesystem::path(source) / "content";
    const std::map<std::string, std::string> made = Files(out.Path());
    ASSERT_FALSE(made.empty());
    for (const auto& [name, bytes] : made) {
        const std::filesystem::path bundled = content / name;
        ASSERT_TRUE(std::filesystem::exists(bundled)) << name << " is missing; run " << kGenerator << " content";
        EXPECT_TRUE(launchertest::ReadFile(bundled) == bytes) << name << " differs; run " << kGenerator << " content";
    }
    // The file-server tree is the generator's alone.
    for (const auto& [name, bytes] : Files(content / "fileserver")) {
        EXPECT_TRUE(made.count("fileserver/" + name) != 0) << "fileserver/" << name << " is not made by the generator";
    }
}

}  // namespace
