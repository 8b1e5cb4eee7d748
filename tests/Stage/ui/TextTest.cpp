// Markup, bitmap font metrics, text measuring and wrapping, and how labels
// fit their text.
#include "UiTestSupport.h"

#include "Stage/ui/BitmapFont.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TextMeasure.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace stage;

namespace {

TEST(UiMarkup, StripRemovesOnlyRecognisedTags) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"[ff0000]Red[-] text", "Red text"},
        {"[FFFFFF80]half[-]", "half"},
        {"[url=http://a.example/x][u]Link[/u][/url]!", "Link!"},
        {"[b]bold[/b][i]it[/i][s]st[/s][sub]1[/sub][sup]2[/sup]", "bolditst12"},
        {"[12345]five hex digits", "[12345]five hex digits"},
        {"[gg0000]not hex", "[gg0000]not hex"},
        {"[notatag] and [", "[notatag] and ["},
        {"[-", "[-"},
        {"[url=]empty url", "[url=]empty url"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Markup::Strip(c.in), c.out) << c.in;
    // Text from other players may be all brackets; it stays text.
    const std::string flood(20000, '[');
    EXPECT_EQ(Markup::Strip(flood), flood);
    EXPECT_EQ(Markup::Strip("[url=" + std::string(3000, 'x') + "]long"), "[url=" + std::string(3000, 'x') + "]long");
}

TEST(UiMarkup, ParseKeepsAColourStackAndLinks) {
    const auto runs = Markup::Parse("[ff0000]R[00ff0080]G[-]r[-]w[-]w[url=https://x.example][u]L[/u][/url]", Colour::White());
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "R");
    EXPECT_EQ(runs[0].colour, Colour::Red());
    EXPECT_EQ(runs[1].text, "G");
    EXPECT_FLOAT_EQ(runs[1].colour.g, 1.0f);
    EXPECT_NEAR(runs[1].colour.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(runs[2].colour, Colour::Red());
    EXPECT_EQ(runs[3].colour, Colour::White());
    // A pop below the base keeps the base.
    EXPECT_EQ(runs[4].colour, Colour::White());
    EXPECT_EQ(runs[5].text, "L");
    EXPECT_TRUE(runs[5].underline);
    EXPECT_EQ(runs[5].url, "https://x.example");
    EXPECT_EQ(runs[5].start, 5u);
    EXPECT_EQ(Markup::UrlAt("ab[url=http://q][u]cd[/u][/url]", 2), "http://q");
    EXPECT_EQ(Markup::UrlAt("ab[url=http://q][u]cd[/u][/url]", 1), "");
    EXPECT_EQ(Markup::EncodeColour(Colour{1.0f, 0.0f, 0.0f, 1.0f}), "[FF0000]");
}

// A player's name composed into a coloured label shows its brackets as
// text: no tag starts inside it, and it measures as the plain characters.
TEST(UiMarkup, EscapedTextOpensNoTag) {
    const std::string name = "[ff0000]x[-][b]";
    const std::string escaped = Markup::Escape(name);
    const std::string line = "[00ff00]" + escaped + "[-] wins";
    const auto runs = Markup::Parse(line, Colour::White());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].colour, Colour::Green());
    EXPECT_FALSE(runs[0].bold);
    const auto visible = [](std::string s) {
        for (std::size_t at; (at = s.find("\xE2\x80\x8D")) != std::string::npos;) s.erase(at, 3);
        return s;
    };
    EXPECT_EQ(visible(runs[0].text), name);
    EXPECT_EQ(visible(Markup::Strip(line)), name + " wins");
    TextMeasure::Style st;
    st.fontSize = 20;
    st.spacingX = 2;
    TextMeasure::Style plain = st;
    plain.markup = false;
    EXPECT_FLOAT_EQ(TextMeasure(st).LineWidth(escaped), TextMeasure(plain).LineWidth(name));
    EXPECT_EQ(Markup::Escape("plain name"), "plain name");
    EXPECT_EQ(Markup::Escape(""), "");
    // Written over a kept string, the same text in the same room.
    std::string kept(64, 'z');
    const char* room = kept.data();
    Markup::EscapeInto(kept, name);
    EXPECT_EQ(kept, escaped);
    EXPECT_EQ(kept.data(), room);
    Markup::EscapeInto(kept, "");
    EXPECT_EQ(kept, "");
}

TEST(UiText, BuiltInWidthsFollowTheCharacterClassesAtThePrintSize) {
    TextMeasure::Style st;
    st.fontSize = 20;  // built-in font: narrow 10, wide 20, line 20
    const TextMeasure m(st);
    const struct {
        const char* text;
        float width;
    } cases[] = {
        {"Hello", 50.0f},
        {"你好", 40.0f},
        {"a你b", 40.0f},
        {"ハングル한", 100.0f},
        {"", 0.0f},
        {"[ff0000]Hi[-]", 20.0f},
        {"tab\there", 70.0f},  // control characters take no room
        {"e\xCC\x81", 10.0f},   // a combining mark takes no room
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(m.LineWidth(c.text), c.width) << c.text;
    EXPECT_FLOAT_EQ(m.LineHeight(), 20.0f);

    TextMeasure::Style plain = st;
    plain.markup = false;
    EXPECT_FLOAT_EQ(TextMeasure(plain).LineWidth("[ff0000]Hi[-]"), 130.0f);
    TextMeasure::Style spaced = st;
    spaced.spacingX = 2;
    spaced.spacingY = 4;
    const TextMeasure sp(spaced);
    EXPECT_FLOAT_EQ(sp.LineWidth("abc"), 34.0f);
    EXPECT_EQ(sp.PrintedSize("ab\ncde"), Vector2(34.0f, 44.0f));
}

TEST(UiText, DocumentFontsGiveGlyphAdvancesKerningAndFallbacks) {
    const auto doc = nlohmann::json::parse(R"({
        "format": "stage.font/1", "name": "Main", "size": 20, "lineHeight": 24,
        "glyphs": [ {"char": "A", "advance": 12}, {"code": 86, "advance": 11}, {"char": "B"} ],
        "kerning": [ ["A", "V", -2], ["A"] ] })");
    auto font = BitmapFont::FromDocument(doc, "main.font");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Name(), "Main");
    EXPECT_EQ(font->GlyphCount(), 2u);  // "B" has no advance and is left out
    TextMeasure::Style st;
    st.font = font;
    st.fontSize = 20;
    EXPECT_FLOAT_EQ(TextMeasure(st).LineWidth("AV"), 21.0f);
    EXPECT_FLOAT_EQ(TextMeasure(st).LineWidth("VA"), 23.0f);
    EXPECT_FLOAT_EQ(TextMeasure(st).LineWidth("x"), 10.0f);   // no glyph: the built-in rule at size 20
    EXPECT_FLOAT_EQ(TextMeasure(st).LineWidth("B"), 10.0f);
    st.fontSize = 10;
    EXPECT_FLOAT_EQ(TextMeasure(st).LineWidth("AV"), 10.5f);
    EXPECT_FLOAT_EQ(TextMeasure(st).LineHeight(), 12.0f);
    font->SetDefaultAdvance(7.0f);
    EXPECT_FLOAT_EQ(TextMeasure(st).LineWidth("x"), 3.5f);

    for (const char* bad : {R"({"format": "stage.font/1"})", R"({"format": "stage.font/1", "size": 0})",
                            R"({"format": "stage.atlas/1", "size": 20})", R"([1, 2])"}) {
        EXPECT_EQ(BitmapFont::FromDocument(nlohmann::json::parse(bad), "bad"), nullptr) << bad;
    }
    const std::vector<std::uint8_t> notJson{'{', 'x'};
    EXPECT_EQ(BitmapFont::FromBytes(notJson, "broken"), nullptr);
}

TEST(UiText, WrappingBreaksAtSpacesAroundWideCharactersAndInsideLongWords) {
    TextMeasure::Style st;
    st.fontSize = 20;
    const TextMeasure m(st);
    const struct {
        const char* text;
        float width;
        int maxLines;
        const char* out;
        bool fits;
    } cases[] = {
        {"the quick brown fox", 100.0f, 0, "the quick\nbrown fox", true},
        {"the quick brown fox", 0.0f, 0, "the quick brown fox", true},
        {"abcdefghijkl", 50.0f, 0, "abcde\nfghij\nkl", true},
        {"你好世界你好", 50.0f, 0, "你好\n世界\n你好", true},
        {"ab你好", 50.0f, 0, "ab你\n好", true},
        {"one two three", 100.0f, 1, "one two", false},
        {"line\n\nnext", 100.0f, 0, "line\n\nnext", true},
        {"[ff0000]abc def[-]", 50.0f, 0, "[ff0000]abc\ndef[-]", true},
    };
    for (const auto& c : cases) {
        const auto r = m.Wrap(c.text, c.width, 0.0f, c.maxLines);
        EXPECT_EQ(r.text, c.out) << c.text;
        EXPECT_EQ(r.fits, c.fits) << c.text;
    }
    // With a narrow space, the word carried past a break and the wide
    // character that caused it may still not fit together: the word then
    // gets a line of its own.
    auto narrowSpace = std::make_shared<BitmapFont>("NarrowSpace", 20, 20);
    narrowSpace->SetGlyph(' ', {2.0f});
    TextMeasure::Style ns = st;
    ns.font = narrowSpace;
    EXPECT_EQ(TextMeasure(ns).Wrap("i abc\xE4\xBD\xA0", 45.0f).text, "i\nabc\n\xE4\xBD\xA0");

    // A height of 45 holds two lines of 20 (plus no spacing).
    const auto r = m.Wrap("abcdefghijkl", 50.0f, 45.0f);
    EXPECT_EQ(r.text, "abcde\nfghij");
    EXPECT_FALSE(r.fits);
}

// Every wrap of a table of texts (spaces, runs of spaces, long words, CJK
// and kana beside narrow letters, markup, links, combining marks, line
// breaks) at each width from 0 to 130, under line and height limits, in
// five styles, gives the results of the wrapper this one replaced: a digest
// of every line, width, fit and count. Wrapping into a kept result gives
// the same as a new one.
TEST(UiText, WrappingGivesTheSameLinesForATableOfTextsAndWidths) {
    const char* texts[] = {
        "the quick brown fox jumps over the lazy dog",
        "a  b   c    d",
        "   leading and trailing   ",
        "supercalifragilistic expialidocious",
        "你好世界，你好。",
        "ab你好cd世界 ef",
        "ハングル한 kana カタカナ mixed",
        "[ff0000]red words[-] and [00ff00]green ones[-]",
        "[url=http://a.example/x][u]a long link text[/u][/url] after",
        "e\xCC\x81" "t\xCC\x81" "e\xCC\x81" " combining marks",
        "first line\nsecond line is longer\n\nfourth",
        "x",
        "",
        "[b][i][-][/i][/b]",
        "tab\tinside words",
    };
    auto narrowSpace = std::make_shared<BitmapFont>("NarrowSpace", 20, 20);
    narrowSpace->SetGlyph(' ', {2.0f});
    auto kerned = std::make_shared<BitmapFont>("Kerned", 20, 24);
    kerned->SetGlyph('o', {9.0f});
    kerned->SetKerning('o', 'x', -3.0f);
    kerned->SetKerning('t', 'h', 1.5f);
    std::vector<TextMeasure::Style> styles(5);
    styles[0].fontSize = 20;
    styles[1].fontSize = 20;
    styles[1].spacingX = 2;
    styles[1].spacingY = 3;
    styles[2].fontSize = 20;
    styles[2].font = narrowSpace;
    styles[3].fontSize = 15;
    styles[3].font = kerned;
    styles[4].fontSize = 20;
    styles[4].markup = false;

    std::uint64_t digest = 1469598103934665603ull;
    const auto mix = [&](std::string_view bytes) {
        for (const char c : bytes) digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    };
    std::size_t results = 0;
    TextMeasure::WrapResult kept;
    for (const auto& st : styles) {
        const TextMeasure m(st);
        for (const char* text : texts) {
            for (int width = 0; width <= 130; ++width) {
                for (const auto& [maxHeight, maxLines] : {std::pair{0.0f, 0}, {45.0f, 0}, {0.0f, 2}}) {
                    const auto r = m.Wrap(text, static_cast<float>(width), maxHeight, maxLines);
                    m.Wrap(text, static_cast<float>(width), maxHeight, maxLines, kept);
                    ASSERT_EQ(kept.text, r.text) << text << " at " << width;
                    ASSERT_EQ(kept.fits, r.fits);
                    ASSERT_EQ(kept.lines, r.lines);
                    mix(r.text);
                    mix(fmt::format("|{}|{}|{}\n", r.fits, r.lines, m.PrintedSize(r.text).x));
                    ++results;
                }
            }
        }
    }
    EXPECT_EQ(results, 5u * 15u * 131u * 3u);
    EXPECT_EQ(digest, 40253053753767165ull);
}

TEST(UiText, LabelsFitTheirTextByTheirOverflowRule) {
    uitest::UiRig rig;
    SceneNode* n = rig.W().CreateNode("Label");
    auto* l = n->AddComponent<TextLabel>();
    l->SetFontSize(20);
    l->SetDimensions(100, 20);
    l->SetText("abcdefghijkl");
    // Shrink: 12 narrow characters on one line of 100 need a size of 16.
    EXPECT_EQ(l->GetOverflow(), TextLabel::Overflow::ShrinkContent);
    EXPECT_EQ(l->FinalFontSize(), 16);
    EXPECT_EQ(l->ProcessedText(), "abcdefghijkl");
    EXPECT_EQ(l->PrintedSize(), Vector2(96.0f, 16.0f));
    EXPECT_EQ(l->FontSize(), 20);

    l->SetOverflow(TextLabel::Overflow::ClampContent);
    l->SetDimensions(50, 40);
    EXPECT_EQ(l->ProcessedText(), "abcde\nfghij");
    EXPECT_FALSE(l->Fits());

    l->SetOverflow(TextLabel::Overflow::ResizeHeight);
    EXPECT_EQ(l->Height(), 60);
    EXPECT_EQ(l->Width(), 50);

    l->SetOverflow(TextLabel::Overflow::ResizeFreely);
    l->SetText("abc\nde");
    EXPECT_EQ(l->Width(), 30);
    EXPECT_EQ(l->Height(), 40);

    // A shrinking label tries every size down from its own, so sizes are
    // bounded.
    l->SetFontSize(1 << 30);
    EXPECT_EQ(l->FontSize(), TextLabel::kMaxFontSize);
    l->SetFontSize(20);

    // A font that has no data measures with the built-in one until it is
    // loaded.
    l->SetFont("NoSuchFont");
    EXPECT_EQ(l->Width(), 30);
    auto big = std::make_shared<BitmapFont>("NoSuchFont", 10, 10);
    big->SetDefaultAdvance(10.0f);
    FontLibrary::GetInstance().Add(big);
    l->Refresh();
    EXPECT_EQ(l->Width(), 60);
}

TEST(UiText, ALabelAndItsCopiesShowTheProcessedTextWhetherOrNotItDiffers) {
    uitest::UiRig rig;
    SceneNode* n = rig.W().CreateNode("Label");
    auto* l = n->AddComponent<TextLabel>();
    l->SetFontSize(20);
    l->SetOverflow(TextLabel::Overflow::ClampContent);
    const struct {
        int width, height;
        const char* text;
        const char* processed;
        bool fits;
    } cases[] = {
        {100, 20, "abcde", "abcde", true},                   // as it stands
        {50, 40, "abcdefghijkl", "abcde\nfghij", false},     // wrapped and cut
        {100, 20, "abcde", "abcde", true},                   // back to as it stands
        {50, 40, "abcdefghij", "abcde\nfghij", true},        // wrapped, all kept
        {50, 10, "abcdefghij", "", false},                   // no line fits: nothing
        {50, 40, "abcde\nfghij", "abcde\nfghij", true},      // its own line break
    };
    for (const auto& c : cases) {
        l->SetDimensions(c.width, c.height);
        l->SetText(c.text);
        EXPECT_EQ(l->ProcessedText(), c.processed) << c.text << " in " << c.width << " x " << c.height;
        EXPECT_EQ(l->Fits(), c.fits) << c.text;
        // A copy shows what the label shows, and then follows its own text.
        SceneNode* copy = rig.W().Instantiate(*n);
        auto* cl = copy->GetComponent<TextLabel>();
        ASSERT_NE(cl, nullptr);
        EXPECT_EQ(cl->ProcessedText(), c.processed) << c.text;
        EXPECT_EQ(cl->Fits(), c.fits) << c.text;
        EXPECT_EQ(cl->PrintedSize(), l->PrintedSize()) << c.text;
        cl->SetDimensions(100, 20);
        cl->SetText("xy");
        EXPECT_EQ(cl->ProcessedText(), "xy");
        EXPECT_EQ(l->ProcessedText(), c.processed) << "the label keeps its own";
    }
}

TEST(UiText, LabelsFindTheLinkUnderAPoint) {
    uitest::UiRig rig;
    SceneNode* n = rig.W().CreateNode("Agreement");
    auto* l = n->AddComponent<TextLabel>();
    l->SetFontSize(20);
    l->SetOverflow(TextLabel::Overflow::ResizeFreely);
    l->SetPivot(Pivot::Left);
    l->SetText("Read [url=https://terms.example][u]terms[/u][/url] now");
    // "Read " is 50 wide; the link covers x 50..100, the line y -10..10.
    EXPECT_EQ(l->UrlAt({75.0f, 0.0f, 0.0f}), "https://terms.example");
    EXPECT_EQ(l->UrlAt({25.0f, 0.0f, 0.0f}), "");
    EXPECT_EQ(l->UrlAt({75.0f, 30.0f, 0.0f}), "");
    EXPECT_EQ(l->CharacterIndexAt({55.0f, 0.0f, 0.0f}), 35);  // the "t" after the tags
}

}  // namespace
