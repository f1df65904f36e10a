/*
 * Checks the XML and JSON readers on well-formed, broken and extremely deep documents. XML is also
 * written out and read back, so escaping has to work in both directions.
 */
#include <gtest/gtest.h>

#include "platform/json.h"
#include "platform/xml.h"

namespace platform {
namespace {

std::string Repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

TEST(Xml, WritesOneIndentedElementALineAndReadsItBack) {
    const XmlElement root{.name = "root",
                          .children = {{.name = "player", .attributes = {{"coins", "3"}}},
                                       {.name = "instance", .attributes = {{"x", "1,5"}}, .text = "box & <lid>"}}};
    EXPECT_EQ(root.ToString(),
              "<root>\n  <player coins=\"3\" />\n  <instance x=\"1,5\">box &amp; &lt;lid&gt;</instance>\n</root>\n");

    const auto parsed = XmlElement::Parse(root.ToString());
    ASSERT_TRUE(parsed && parsed->children.size() == 2);
    EXPECT_EQ(parsed->children[1].text, "box & <lid>");
    EXPECT_EQ(parsed->children[1].Attribute("x"), "1,5");
    EXPECT_FALSE(parsed->children[1].Attribute("y"));
}

TEST(Xml, RefusesBrokenAndBottomlessDocuments) {
    for (const char* document : {"", "words", "<root><a></root>"}) EXPECT_FALSE(XmlElement::Parse(document));
    // Every tag is closed, so the depth of 100,000 alone must cause the refusal; a reader that
    // recursed without a limit could exhaust the stack.
    EXPECT_FALSE(XmlElement::Parse(Repeated("<a>", 100'000) + Repeated("</a>", 100'000)));
}

TEST(Json, ReadsNestedArraysAndTakesAnyOtherShapeAsEmpty) {
    const auto json = Json::Parse(R"([[["\u0414a", null], ["b", 2]], {"k": "v"}])");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)[0].items.size(), 2u);
    EXPECT_EQ((*json)[0][0][0].text, "Дa");
    EXPECT_EQ((*json)[0][1][1].text, "");
    // The object counts as an empty value, and indexing past the end of one gives another empty
    // value, so a chain of indexes needs no checks.
    EXPECT_EQ((*json)[1][7][7].text, "");
}

TEST(Json, RefusesBrokenAndBottomlessDocuments) {
    // The last document is well formed except for the byte 0xFF, which cannot occur in UTF-8.
    for (const char* document : {"", "<html>", "[1,", "[\"\xff\"]"}) EXPECT_FALSE(Json::Parse(document));
    EXPECT_FALSE(Json::Parse(Repeated("[", 100'000) + Repeated("]", 100'000)));
}

}  // namespace
}  // namespace platform
