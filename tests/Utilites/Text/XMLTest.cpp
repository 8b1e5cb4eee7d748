/*
 * Feeds text to XML::Read and checks the result, which converts to true when a root element was
 * read and otherwise carries a message in error. Accepted input is checked through the element
 * tree: tag, ordered attributes, children and decoded text. Malformed markup, document type
 * declarations and nesting beyond kMaxDepth are refused, while invalid UTF-8 is replaced and
 * reading goes on.
 */
#include "Utilites/Text/XML.h"

#include <gtest/gtest.h>

namespace {

TEST(XMLTest, ReadsTheElementTree) {
    auto r = XML::Read(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- catalogue -->\n"
        "<root z=\"1\" a=\"&lt;2&gt;\" m=\"\">\n"
        "  <scene name=\"town\"><file path=\"a/b.bundle\"/><file path=\"c\"/></scene>\n"
        "  <note>hello &amp; <![CDATA[<raw>]]> world</note>\n"
        "  <scene name=\"名前\"/>\n"
        "</root>");
    ASSERT_TRUE(r) << r.error;
    const XML::Element& root = *r.root;
    EXPECT_EQ(root.tag, "root");
    ASSERT_EQ(root.attributes.size(), 3u);
    EXPECT_EQ(root.attributes[0], (std::pair<std::string, std::string>{"z", "1"}));
    EXPECT_EQ(root.attributes[1].second, "<2>");
    // An attribute with an empty value gives an empty string, while a missing one gives null.
    EXPECT_EQ(root.Attribute("m"), stage::NullableString(""));
    EXPECT_TRUE(root.Attribute("missing").IsNull());
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.children[0].children.size(), 2u);
    EXPECT_EQ(root.children[0].children[1].Attribute("path"), "c");
    EXPECT_EQ(root.children[1].text, "hello & <raw> world");
    EXPECT_EQ(root.children[2].Attribute("name"), "名前");
    // Two children are called scene, so comparing addresses proves that the first is returned, as
    // a pointer into the tree and not a copy.
    EXPECT_EQ(root.FindChild("scene"), &root.children[0]);
    EXPECT_EQ(root.FindChild("Scene"), nullptr);
    // The line breaks and indentation between root's children are not kept as text.
    EXPECT_TRUE(root.text.empty());
}

TEST(XMLTest, MalformedTextIsRefusedWithTheReadersError) {
    const char* bad[] = {
        "",
        "   ",
        "<a><b></a>",
        "<a>",
        "<a x=1/>",
        "<a x=\"1\" x=\"2\"/>",
        "<a/><b/>",
        "<a/>trailing",
        "just text",
    };
    for (const char* text : bad) {
        auto r = XML::Read(text);
        EXPECT_FALSE(r) << text;
        EXPECT_FALSE(r.error.empty()) << text;
    }
}

TEST(XMLTest, DocumentTypeDeclarationsAreRefused) {
    // An external-entity attempt: the entity must never be resolved.
    auto xxe = XML::Read(
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE foo [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>\n"
        "<foo>&xxe;</foo>");
    EXPECT_FALSE(xxe);
    EXPECT_NE(xxe.error.find("DOCTYPE"), std::string::npos) << xxe.error;
    EXPECT_FALSE(XML::Read("<!DOCTYPE html SYSTEM \"http://127.0.0.1/x.dtd\"><html/>"));
    // Without a declaration an entity reference is only text.
    auto plain = XML::Read("<foo>&xxe;</foo>");
    ASSERT_TRUE(plain) << plain.error;
    EXPECT_EQ(plain.root->text, "&xxe;");
}

TEST(XMLTest, NestingDepthIsBounded) {
    auto nested = [](std::size_t depth) {
        std::string s;
        for (std::size_t i = 0; i < depth; ++i) s += "<e>";
        for (std::size_t i = 0; i < depth; ++i) s += "</e>";
        return s;
    };
    EXPECT_TRUE(XML::Read(nested(XML::kMaxDepth)));
    EXPECT_FALSE(XML::Read(nested(XML::kMaxDepth + 1)));
    EXPECT_FALSE(XML::Read(nested(100000)));
}

TEST(XMLTest, InvalidUtf8BecomesReplacementCharacters) {
    // The byte \xc3 opens a two-byte sequence that the following angle bracket cannot complete, so
    // only that byte is replaced and the closing tag survives.
    auto r = XML::Read("<a v=\"\xff\">x\xc3</a>");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.root->Attribute("v"), "\xEF\xBF\xBD");
    EXPECT_EQ(r.root->text, "x\xEF\xBF\xBD");
}

}  // namespace
