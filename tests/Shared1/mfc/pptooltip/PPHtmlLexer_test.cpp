#include "Shared1/mfc/pptooltip/PPHtmlLexer.h"

#include <gtest/gtest.h>

namespace {

std::vector<zyl::PPHtmlToken> AllHtmlTokens(const std::string &text) {
    std::vector<zyl::PPHtmlToken> tokens;
    std::size_t pos = 0;
    for (auto token = zyl::NextHtmlToken(text, pos); token.kind != zyl::PPHtmlToken::Kind::End;
         token = zyl::NextHtmlToken(text, pos))
        tokens.push_back(token);
    return tokens;
}

TEST(NextHtmlToken, TextRunsAndTagsAlternateWithDoubledLessThanAsText) {
    const auto tokens = AllHtmlTokens("a<<b<font  size=3 color='red'>c</font><br=2><open");
    ASSERT_EQ(tokens.size(), 6u);
    EXPECT_EQ(tokens[0].kind, zyl::PPHtmlToken::Kind::Text);
    EXPECT_EQ(tokens[0].text, "a<b");
    EXPECT_EQ(tokens[1].name, "font");
    EXPECT_EQ(tokens[1].attributes, "size=3 color='red'");
    EXPECT_FALSE(tokens[1].closing);
    EXPECT_EQ(tokens[2].text, "c");
    EXPECT_EQ(tokens[3].name, "font");
    EXPECT_TRUE(tokens[3].closing);
    EXPECT_EQ(tokens[4].name, "br");
    EXPECT_EQ(tokens[4].attributes, "=2");
    // A tag left open runs to the end instead of swallowing nothing or looping.
    EXPECT_EQ(tokens[5].kind, zyl::PPHtmlToken::Kind::Tag);
    EXPECT_EQ(tokens[5].name, "open");
}

TEST(ParseHtmlAttributes, QuotedBareAndValuelessAttributesInOrder) {
    const auto attributes =
        zyl::ParseHtmlAttributes("href = 'http://x.org/a b' msg=\"hi there\" flag size=+2 size=4");
    ASSERT_EQ(attributes.size(), 5u);
    EXPECT_EQ(attributes[0].name, "href");
    EXPECT_EQ(attributes[0].value, "http://x.org/a b");
    EXPECT_EQ(attributes[1].value, "hi there");
    EXPECT_EQ(attributes[2].name, "flag");
    EXPECT_EQ(attributes[2].value, "");
    EXPECT_EQ(attributes[3].value, "+2");
    EXPECT_EQ(attributes[4].value, "4");
}

} // namespace
