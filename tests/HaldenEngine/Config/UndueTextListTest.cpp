/*
 * Checks the two name filters, one holding characters and one holding words, through LoadXML and
 * CheckCharInLow, which returns true when a name is acceptable. A name is first held against a
 * built-in set of refused characters, which works with no list loaded, and then against the
 * entries read from XML, ignoring invisible characters. Both filters are singletons with separate
 * lists, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "HaldenEngine/Config/UndueCharXML.h"
#include "HaldenEngine/Config/UndueWordXML.h"
#include "Stage/core/LogSink.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

class UndueTextListTest : public ::testing::Test {
protected:
    // Entries loaded by one test would otherwise stay in the singletons and refuse names in the
    // next.
    void SetUp() override {
        DebugCustom::ResetToDefaults();
        UndueCharXML::ResetInstance();
        UndueWordXML::ResetInstance();
    }
    void TearDown() override {
        UndueCharXML::ResetInstance();
        UndueWordXML::ResetInstance();
    }
};

TEST_F(UndueTextListTest, TheFixedCharactersAreRefusedBeforeAnyListIsRead) {
    const UndueCharXML& chars = UndueCharXML::Instance();
    // The second name holds an ideographic space (U+3000). Its literal is split because a hex
    // escape takes in following hex digits, and "b" is one.
    for (const char* name : {"a b", "a\xE3\x80\x80" "b", "a:b", "50%", "a\\b", "a/b", " "}) {
        EXPECT_FALSE(chars.CheckCharInLow(name)) << name;
        EXPECT_FALSE(UndueWordXML::Instance().CheckCharInLow(name)) << name;
    }
    EXPECT_TRUE(chars.CheckCharInLow(""));
    EXPECT_TRUE(chars.CheckCharInLow("\xE6\x9D\x8E\xE7\x99\xBD"));
    EXPECT_TRUE(chars.CheckCharInLow("a\tb"));  // only the six characters are fixed
}

TEST_F(UndueTextListTest, EntriesAreReadInFileOrderAndMatchAsCaseSensitiveSubstrings) {
    UndueWordXML& words = UndueWordXML::Instance();
    stage::LogCapture capture;
    words.LoadXML(R"(<words><word str="bad"/><word/><word str=""/><other str="skip"/>)"
                  R"(<word str="x\ny"/><word str="bad"/><word str="&#x574F;&#x4EBA;"/></words>)");
    EXPECT_EQ(capture.Count(), 0u);
    // The word without str, the empty str and the element of another name add nothing, while the
    // repeated "bad" is kept. In the raw string \n is a backslash and an n, which loading turns
    // into one line feed.
    EXPECT_EQ(words.m_lstUndueWordList, (std::vector<std::string>{"bad", "x\ny", "bad", "\xE5\x9D\x8F\xE4\xBA\xBA"}));
    EXPECT_FALSE(words.CheckCharInLow("verybadname"));
    EXPECT_TRUE(words.CheckCharInLow("veryBadname"));
    EXPECT_FALSE(words.CheckCharInLow("\xE5\xA4\xA7\xE5\x9D\x8F\xE4\xBA\xBA"));
    // "\n" in an entry stands for a line feed; so does "\n" written in a name.
    EXPECT_FALSE(words.CheckCharInLow("ax\nyb"));
    EXPECT_FALSE(words.CheckCharInLow("ax\\nyb"));
    EXPECT_TRUE(words.CheckCharInLow("axyb"));
    EXPECT_TRUE(words.CheckCharInLow(""));
}

TEST_F(UndueTextListTest, AnInvisibleCharacterDoesNotHideABannedWord) {
    UndueWordXML& words = UndueWordXML::Instance();
    words.LoadXML(R"(<w><word str="bad"/><word str="&#x574F;&#x4EBA;"/><word str="e&#x200D;vil"/></w>)");
    const char* hidden[] = {
        "b\xE2\x80\x8B" "ad",                  // zero-width space
        "ba\xE2\x80\x8C" "d",                  // zero-width non-joiner
        "b\xC2\xAD" "ad",                      // soft hyphen
        "\xEF\xBB\xBF" "bad",                  // byte order mark
        "\xE5\x9D\x8F\xE2\x81\xA0\xE4\xBA\xBA",  // word joiner between two CJK characters
        "b\xEF\xB8\x8F" "ad",                  // variation selector
        "evil",                                // the entry's own joiner does not matter either
    };
    for (const char* name : hidden) EXPECT_FALSE(words.CheckCharInLow(name)) << name;
    // U+0301 is drawn on the letter, so it is not skipped and "bad" is no longer contiguous.
    EXPECT_TRUE(words.CheckCharInLow("b\xCC\x81" "ad"));  // a visible combining accent breaks the word
}

TEST_F(UndueTextListTest, AnEntryOfOnlyInvisibleCharactersIsMatchedAsItIs) {
    UndueCharXML& chars = UndueCharXML::Instance();
    chars.LoadXML(R"(<w><word str="&#x200B;"/></w>)");
    // Stripping this entry would leave an empty string, which is found in any name; "ab" being
    // accepted below shows that this does not happen.
    EXPECT_FALSE(chars.CheckCharInLow("a\xE2\x80\x8B" "b"));
    EXPECT_TRUE(chars.CheckCharInLow("ab"));
}

TEST_F(UndueTextListTest, ReadingEmptiesTheListAndAFaultyFileLogsOneError) {
    UndueCharXML& chars = UndueCharXML::Instance();
    chars.LoadXML(R"(<w><word str="q"/></w>)");
    ASSERT_EQ(chars.m_lstUndueCharList.size(), 1u);
    // The three faulty inputs are a null text, an unclosed document, and a document type that
    // declares an entity.
    for (const stage::NullableString& text : {stage::NullableString::Null(), stage::NullableString("<w><word str=\"z\">"),
                                              stage::NullableString("<!DOCTYPE w [<!ENTITY q \"x\">]><w><word str=\"&q;\"/></w>")}) {
        stage::LogCapture capture;
        // Only the first pass starts with "q" in the list, so it is the one that shows a failed
        // load dropping old entries.
        chars.LoadXML(text);
        EXPECT_EQ(capture.Count(stage::LogLevel::Error), 1u);
        EXPECT_TRUE(chars.m_lstUndueCharList.empty());
        EXPECT_TRUE(chars.CheckCharInLow("q"));
        // The space is refused by the built-in set, which a failed load leaves working.
        EXPECT_FALSE(chars.CheckCharInLow("q q"));
    }
}

TEST_F(UndueTextListTest, EachListChecksOnlyItsOwnEntries) {
    UndueCharXML::Instance().LoadXML(R"(<w><word str="#"/></w>)");
    UndueWordXML::Instance().LoadXML(R"(<w><word str="admin"/></w>)");
    EXPECT_FALSE(UndueCharXML::Instance().CheckCharInLow("a#b"));
    EXPECT_TRUE(UndueWordXML::Instance().CheckCharInLow("a#b"));
    EXPECT_TRUE(UndueCharXML::Instance().CheckCharInLow("admin1"));
    EXPECT_FALSE(UndueWordXML::Instance().CheckCharInLow("admin1"));
}

}  // namespace
