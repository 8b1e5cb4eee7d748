/*
 * Checks that settings text becomes a map of names to values, from either "key=value" lines or a
 * JSON object of texts. Parse works on text in memory and Read on a file, and both give an empty
 * optional on failure. One bad entry refuses the whole text, so a caller does not get half of the
 * settings.
 */
#include "Utilites/Config/SettingsFile.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/Utilites/ExternalTool.h"

namespace {

using Values = SettingsFile::Values;

TEST(SettingsFile, TextsOfBothForms) {
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
        Values values;
    };
    // In the line form a line splits at its first '=', so "b=x=y" gives b the value "x=y", and
    // "c=" gives an empty value. An empty text is accepted with no values, which differs from a
    // refusal. In the JSON form a value must be a text, so the number 1 is refused.
    const Case cases[] = {
        {"lines", "# keys\n a = 1 \r\n\nb=x=y\n  # indented comment\nc=\n", true,
         {{"a", "1"}, {"b", "x=y"}, {"c", ""}}},
        {"a later key wins", "a=1\na=2", true, {{"a", "2"}}},
        {"empty file", "", true, {}},
        {"only comments", "#a=1\n\n", true, {}},
        {"a line without '='", "a=1\nnonsense\n", false, {}},
        {"JSON", "  {\"Cipher.IV\": \"TvloIv-2048+Pack\", \"k\": \"\\u5251\"}\n", true,
         {{"Cipher.IV", "TvloIv-2048+Pack"}, {"k", "\xE5\x89\x91"}}},
        {"JSON with a number", "{\"a\": 1}", false, {}},
        // Not an object, so read as lines: the line has no '='.
        {"JSON array", "[\"a\"]", false, {}},
        {"broken JSON", "{\"a\": \"1\"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto values = SettingsFile::Parse(c.text, "test");
        ASSERT_EQ(values.has_value(), c.accepted);
        if (values) {
            EXPECT_EQ(*values, c.values);
        }
    }
}

// The JSON form as an independent writer (python's json module, with its
// \u escapes and surrogate pairs) writes it.
TEST(SettingsFile, ReadsWhatPythonWrites) {
    const auto path = externaltool::TempPath("settings.json");
    const std::string command = externaltool::Python() +
                                " -c \"import json,sys; json.dump({'Cipher.FileKey': 'k\\u5251\\U0001F600', "
                                "'Cipher.IV': 'TvloIv-2048+Pack'}, open(sys.argv[1], 'w'))\" " +
                                path.string();
    ASSERT_EQ(externaltool::RunCommand(command).status, 0);
    const auto values = SettingsFile::Read(path.string());
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, (Values{{"Cipher.FileKey", "k\xE5\x89\x91\xF0\x9F\x98\x80"}, {"Cipher.IV", "TvloIv-2048+Pack"}}));
    // A file that does not exist gives no value instead of an empty map.
    EXPECT_FALSE(SettingsFile::Read(path.string() + ".missing"));
}

}  // namespace
