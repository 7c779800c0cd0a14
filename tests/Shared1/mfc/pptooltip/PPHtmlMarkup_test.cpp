#include "Shared1/mfc/pptooltip/PPHtmlMarkup.h"

#include <gtest/gtest.h>

namespace {

using zyl::PPRgb;

// The text and the style at the end of a walk over the markup's text, with
// style tags pushed and popped as the drawer does.
struct HtmlWalkResult {
    std::string text;
    zyl::PPHtmlStyle style;
};

HtmlWalkResult WalkHtml(const zyl::CPPHtmlMarkup &markup, const std::string &source) {
    HtmlWalkResult result;
    zyl::CPPHtmlStyleStack stack;
    const std::string text = markup.Preprocess(source);
    std::size_t pos = 0;
    for (auto token = zyl::NextHtmlToken(text, pos); token.kind != zyl::PPHtmlToken::Kind::End;
         token = zyl::NextHtmlToken(text, pos)) {
        if (token.kind == zyl::PPHtmlToken::Kind::Text) {
            result.text += token.text;
            continue;
        }
        const zyl::PPHtmlTag *tag = markup.FindTag(token.name);
        if (!tag || tag->className.empty())
            continue;
        if (token.closing) {
            stack.PopMatching(tag->className, result.style);
        } else {
            stack.Push(result.style, tag->className);
            markup.ApplyStyleTag(*tag, zyl::ParseHtmlAttributes(token.attributes), result.style,
                                 {});
        }
    }
    return result;
}

TEST(CPPHtmlMarkup, EntitiesBecomeTextNeverTags) {
    const zyl::CPPHtmlMarkup markup;
    struct Case {
        const char *source;
        const char *text;
        int weight;
    };
    for (const Case &c : {Case{"&lt;b&gt;x", "<b>x", 400}, Case{"&amp;lt;b>y", "<b>y", 400},
                          Case{"&copy;&euro;&nbsp;&quot;", "\xC2\xA9\xE2\x82\xAC \"", 400},
                          Case{"<B>z</B>", "z", 400}, Case{"<b>z", "z", 800}}) {
        const HtmlWalkResult walk = WalkHtml(markup, c.source);
        EXPECT_EQ(walk.text, c.text) << c.source;
        EXPECT_EQ(walk.style.fontWeight, c.weight) << c.source;
    }
    EXPECT_EQ(markup.Preprocess("a\r\nb\tc"), "a<br>b<t>c");
}

TEST(CPPHtmlMarkup, ClosingTagsRestoreOnlyTheStyleOnTop) {
    const zyl::CPPHtmlMarkup markup;
    // The unmatched "</i>" changes nothing; "</b>" then restores the weight.
    EXPECT_EQ(WalkHtml(markup, "<b></i>x").style.fontWeight, 800);
    EXPECT_EQ(WalkHtml(markup, "<b></i></b>x").style.fontWeight, 400);
    const HtmlWalkResult nested = WalkHtml(markup, "<u><b><i>x</i></b>");
    EXPECT_EQ(nested.style.underline, 1);
    EXPECT_EQ(nested.style.fontWeight, 400);
    EXPECT_EQ(nested.style.italic, 0);
    EXPECT_EQ(WalkHtml(markup, "<b><b><b>x").style.fontWeight, 900);
}

TEST(CPPHtmlMarkup, FontTagSizesColoursLettersAndBackground) {
    const zyl::CPPHtmlMarkup markup;
    struct Case {
        const char *source;
        int height;
        std::uint32_t colour;
        int backMode;
    };
    for (const Case &c :
         {Case{"<font size=3>", 12, 0, 1}, Case{"<font size=+2>", 10, 0, 1},
          Case{"<font size=20px color=#FF0000>", 20, PPRgb(255, 0, 0), 1},
          Case{"<font size=150% color=red bkgnd=yellow>", 24, PPRgb(255, 0, 0), 2},
          Case{"<font bkgnd=transparent>", 16, 0, 1}, Case{"<font bkgnd>", 16, 0, 1}}) {
        const zyl::PPHtmlStyle style = WalkHtml(markup, c.source).style;
        EXPECT_EQ(style.fontHeight, c.height) << c.source;
        EXPECT_EQ(style.textColor, c.colour) << c.source;
        EXPECT_EQ(style.backMode, c.backMode) << c.source;
    }
    const zyl::PPHtmlStyle letters = WalkHtml(markup, "<font style='+b-iu+x'>").style;
    EXPECT_EQ(letters.fontWeight, 700);
    EXPECT_EQ(letters.italic, 0);
    EXPECT_EQ(letters.underline, 1);
}

TEST(CPPHtmlMarkup, ColoursByHashNumberAndName) {
    const zyl::CPPHtmlMarkup markup;
    const std::uint32_t fallback = PPRgb(1, 2, 3);
    struct Case {
        const char *value;
        std::uint32_t colour;
    };
    for (const Case &c :
         {Case{"#FF0000", PPRgb(255, 0, 0)}, Case{"#ff9900", PPRgb(255, 0x99, 0)},
          Case{"#F00", fallback}, Case{"#FF00001", fallback}, Case{"#GG0000", fallback},
          Case{"", fallback}, Case{"255", PPRgb(255, 0, 0)}, Case{"0xFF0000", PPRgb(0, 0, 255)},
          Case{"darkseagreen", PPRgb(143, 188, 139)}, Case{"Red", fallback},
          Case{"nosuchcolour", fallback}})
        EXPECT_EQ(markup.ParseColor(c.value, fallback), c.colour) << c.value;
}

TEST(CPPHtmlMarkup, LengthsByUnit) {
    const zyl::PPHtmlLengthUnits units{16, 7, 96};
    struct Case {
        const char *value;
        bool htmlSizes;
        int length;
    };
    for (const Case &c :
         {Case{"", false, 5}, Case{"10px", false, 10}, Case{"2em", false, 32},
          Case{"2ex", false, 14}, Case{"1in", false, 96}, Case{"1cm", false, 37},
          Case{"10mm", false, 37}, Case{"10pt", false, 13}, Case{"1pc", false, 16},
          Case{"50%", false, 3}, Case{"0x10", false, 16}, Case{"010", false, 8},
          Case{"-4px", false, 4}, Case{"7", true, 36}, Case{"7", false, 7}, Case{"8", true, 8}})
        EXPECT_EQ(zyl::CPPHtmlMarkup::ParseLength(c.value, 5, units, c.htmlSizes), c.length)
            << c.value;
}

TEST(CPPHtmlMarkup, KeywordsOfBordersEffectsAndWeights) {
    const zyl::PPHtmlLengthUnits units;
    EXPECT_EQ(zyl::CPPHtmlMarkup::ParseBorderWidth("thin", 4, units), 3);
    EXPECT_EQ(zyl::CPPHtmlMarkup::ParseBorderWidth("medium", 4, units), 4);
    EXPECT_EQ(zyl::CPPHtmlMarkup::ParseBorderWidth("thick", 4, units), 5);
    EXPECT_EQ(zyl::CPPHtmlMarkup::ParseBorderWidth("2px", 4, units), 2);
    EXPECT_EQ(zyl::CPPHtmlMarkup::ParseBackgroundEffect("metal", 0, units), 15);
    EXPECT_EQ(zyl::CPPHtmlMarkup::ParseBackgroundEffect("transparent", 0, units), -1);
    EXPECT_EQ(zyl::CPPHtmlMarkup::ParseBackgroundEffect("7", 0, units), 7);
    EXPECT_EQ(zyl::CPPHtmlMarkup::ParseFontWeight("bolder", 400), 900);
    EXPECT_EQ(zyl::CPPHtmlMarkup::ParseFontWeight("600", 400), 600);
    EXPECT_EQ(zyl::CPPHtmlMarkup::ParseHorizontalAlign("justify", 2), 2);
    EXPECT_EQ(zyl::CPPHtmlMarkup::ParseVerticalAlign("middle", 3), 1);
}

TEST(CPPHtmlMarkup, StyleSheetClassesAndProperties) {
    zyl::CPPHtmlMarkup markup;
    zyl::PPHtmlStyle body;
    markup.ApplyClass("BODY", body, {});
    EXPECT_EQ(body.fontHeight, 13); // 10 pt at 96 pixels per inch
    EXPECT_EQ(body.fontFace, "verdana");
    zyl::PPHtmlStyle pre;
    markup.ApplyClass("pre", pre, {});
    EXPECT_EQ(pre.fontFace, "courier");
    EXPECT_EQ(pre.backMode, 2);
    EXPECT_EQ(pre.backColor, PPRgb(0xfb, 0xed, 0xbb));
    EXPECT_EQ(WalkHtml(markup, "<big>x").style.fontHeight, 20);
    EXPECT_EQ(WalkHtml(markup, "<span class=cpp-comment>x").style.italic, 1);
    EXPECT_EQ(WalkHtml(markup, "<a href='http://x.org'>x").style.linkKind, 1);
    EXPECT_EQ(WalkHtml(markup, "<a href='http://x.org' msg=hello>x").style.linkText, "hello");

    markup.SetStyleSheet("Cell {background-color: transparent; border-width:thin; "
                         "border-style:dashed; margin:5px}\r\n"
                         "cell {background-color:red; border-width:0}\r\n"
                         "box {border-style:double; background-color:}");
    EXPECT_NE(markup.StyleSheetText().find("Cell"), std::string::npos);
    zyl::PPHtmlStyle cell;
    cell.backMode = 2;
    cell.borderWidth = 4;
    markup.ApplyClass("cell", cell, {});
    EXPECT_EQ(cell.backMode, 2);
    EXPECT_EQ(cell.backColor, PPRgb(255, 0, 0));
    EXPECT_EQ(cell.borderWidth, 0);
    EXPECT_EQ(cell.borderStyle, 0);
    zyl::PPHtmlStyle box;
    box.backMode = 2;
    markup.ApplyClass("box", box, {});
    EXPECT_EQ(box.backMode, 1);
    EXPECT_EQ(box.borderStyle, 6);
    EXPECT_EQ(box.borderWidth, 1);
    zyl::PPHtmlStyle missing;
    markup.ApplyClass("body", missing, {}); // replaced sheet has no body
    EXPECT_EQ(missing.fontHeight, 16);
}

} // namespace
