// The bundled content is what tools/make_content.py makes, byte for byte, so
// the checked-in tree can always be rebuilt from the generator.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "LauncherTestSupport.h"
#include "tests/Stage/net/NetTestSupport.h"

namespace {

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
    const std::string cmd = std::string(TERVALO_PYTHON) + " " + source + "/tools/make_content.py " +
                            out.Path().string() + " > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::map<std::string, std::string> made = Files(out.Path());
    const std::map<std::string, std::string> bundled = Files(std::filesystem::path(source) / "content");
    ASSERT_FALSE(made.empty());
    for (const auto& [name, bytes] : made) {
        const auto it = bundled.find(name);
        ASSERT_NE(it, bundled.end()) << name << " is missing from content/; run tools/make_content.py content";
        EXPECT_TRUE(it->second == bytes) << name << " differs; run tools/make_content.py content";
    }
    for (const auto& [name, bytes] : bundled) {
        EXPECT_TRUE(made.count(name) != 0) << name << " in content/ is not made by the generator";
    }
}

}  // namespace
