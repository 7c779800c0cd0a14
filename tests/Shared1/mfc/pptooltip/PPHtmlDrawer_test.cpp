#include "Shared1/mfc/pptooltip/PPHtmlDrawer.h"

#include "Shared1/mfc/pptooltip/PPLinkOpener.h"
#include "support/TestFiles.h"

#include <QPainter>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The body text's font, as the drawer makes it from the default style sheet.
QFontMetrics BodyMetrics() {
    QFont font("verdana");
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    return QFontMetrics(font);
}

int BodyWidth(const std::string &text) {
    return BodyMetrics().horizontalAdvance(QString::fromUtf8(text.c_str()));
}

QImage DrawnHtml(zyl::CPPHtmlDrawer &drawer, const std::string &text, QSize area = {}) {
    const QSize size = drawer.PrepareOutput(text);
    QImage image(area.isEmpty() ? size : area, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawer.DrawPreparedOutput(painter, image.rect());
    return image;
}

TEST(CPPHtmlDrawer, WithoutWrappingWidthOneLineAsWideAsTheText) {
    zyl::CPPHtmlDrawer drawer;
    const std::string text = "a long line of text that is never wrapped at all, however long";
    const QSize size = drawer.PrepareOutput(text);
    EXPECT_EQ(size, QSize(BodyWidth(text) + 1, BodyMetrics().height() + 1));
    EXPECT_EQ(drawer.PrepareOutput(""), QSize(0, 0));
    EXPECT_EQ(drawer.PrepareOutput("a\nb").height(), 2 * BodyMetrics().height() + 1);
    EXPECT_EQ(drawer.PrepareOutput("a<br=3>b").height(), 4 * BodyMetrics().height() + 1);
}

TEST(CPPHtmlDrawer, WrappingCutsAtBreakCharactersOrBetweenLetters) {
    zyl::CPPHtmlDrawer drawer;
    const int line = BodyMetrics().height();
    // A word wider than the width at a line's start is cut between letters.
    drawer.SetWrapWidth(BodyWidth("abcd") + 1);
    const QSize cut = drawer.PrepareOutput("abcdefgh");
    EXPECT_EQ(cut.height(), 2 * line + 1);
    EXPECT_EQ(cut.width(), std::max(BodyWidth("abcd"), BodyWidth("efgh")) + 1);
    // After a word the long one moves to the next line whole.
    drawer.SetWrapWidth(BodyWidth("ab longword") - 1);
    const QSize moved = drawer.PrepareOutput("ab longword");
    EXPECT_EQ(moved.height(), 2 * line + 1);
    EXPECT_EQ(moved.width(), BodyWidth("longword") + 1);
    // The text wraps after a break character, which stays on the first line.
    for (const char *text : {"abc-de", "abc,de", "abc?de", "abc)de"}) {
        const std::string first = std::string(text).substr(0, 4);
        drawer.SetWrapWidth(BodyWidth(first) + 1);
        const QSize size = drawer.PrepareOutput(text);
        EXPECT_EQ(size.height(), 2 * line + 1) << text;
        EXPECT_EQ(size.width(), std::max(BodyWidth(first), BodyWidth("de")) + 1) << text;
    }
}

TEST(CPPHtmlDrawer, TabsMoveToTheNextThirtyTwoPixelStop) {
    zyl::CPPHtmlDrawer drawer;
    const int x = BodyWidth("x");
    EXPECT_EQ(drawer.PrepareOutput("<t>x").width(), 32 + x + 1);
    EXPECT_EQ(drawer.PrepareOutput("<t=2>x").width(), 64 + x + 1);
    EXPECT_EQ(drawer.PrepareOutput("a\tx").width(), 32 + x + 1);
    EXPECT_EQ(drawer.PrepareOutput("a<t=2>x").width(), 64 + x + 1);
}

TEST(CPPHtmlDrawer, TablesStretchToTheAreaUnlessEveryColumnIsFixed) {
    zyl::CPPHtmlDrawer drawer;
    const std::string loose = "<table border=1><tr><td width=60>a</td><td>b</td></tr></table>";
    const QSize needed = drawer.PrepareOutput(loose);
    ASSERT_LT(needed.width(), 200);
    const QImage stretched = DrawnHtml(drawer, loose, QSize(300, needed.height()));
    EXPECT_EQ(stretched.pixel(299, 0), qRgb(0, 0, 0));
    EXPECT_EQ(stretched.pixel(0, 0), qRgb(0, 0, 0));

    const std::string fixed =
        "<table border=1><tr><td width=60>a</td><td width=40>b</td></tr></table>";
    const QSize fixedSize = drawer.PrepareOutput(fixed);
    EXPECT_EQ(fixedSize.width(), 60 + 40 + 2 * 2 * (2 + 1) + 2 + 1 + 1);
    const QImage kept = DrawnHtml(drawer, fixed, QSize(300, fixedSize.height()));
    EXPECT_EQ(kept.pixel(299, 0), qRgb(255, 255, 255));
    EXPECT_EQ(kept.pixel(fixedSize.width() - 2, 0), qRgb(0, 0, 0));

    // A background image is tiled over the table.
    yvd_test::ScratchFolder folder;
    QImage tile(2, 2, QImage::Format_ARGB32);
    tile.fill(qRgb(0, 200, 0));
    const std::string tilePath = (folder.Path() / "tile.png").string();
    ASSERT_TRUE(tile.save(QString::fromStdString(tilePath)));
    const QImage tiled = DrawnHtml(drawer, "<table background='file:" + tilePath +
                                               "'><tr><td width=20> </td></tr></table>");
    EXPECT_EQ(tiled.pixel(10, 2), qRgb(0, 200, 0));

    // Spans, nesting and text around tables measure without losing lines.
    const QSize nested = drawer.PrepareOutput(
        "above<table><tr><td colspan=2>wide<table><tr><td>in</td></tr></table></td></tr>"
        "<tr><td rowspan=2>x</td><td>y</td></tr><tr><td>z</td></tr></table>below");
    EXPECT_GT(nested.height(), 5 * BodyMetrics().height());
}

TEST(CPPHtmlDrawer, AnimatedStripAdvancesEveryFiveTicks) {
    yvd_test::ScratchFolder folder;
    QImage strip(16, 8, QImage::Format_ARGB32);
    strip.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 8; ++y)
        for (int x = 8; x < 16; ++x)
            strip.setPixel(x, y, qRgb(0, 0, 255));
    const std::string path = (folder.Path() / "strip.png").string();
    ASSERT_TRUE(strip.save(QString::fromStdString(path)));

    zyl::CPPHtmlDrawer drawer;
    const std::string text = "<ilst file='" + path + "' cx=8 speed=5>";
    EXPECT_EQ(DrawnHtml(drawer, text).pixel(2, 2), qRgb(255, 0, 0));
    // Ticks of 100 ms: the fifth moves to the next frame, 500 ms on.
    for (int tick = 1; tick < 5; ++tick)
        EXPECT_FALSE(drawer.AdvanceAnimations()) << tick;
    EXPECT_TRUE(drawer.AdvanceAnimations());
    const auto drawAgain = [&drawer] {
        QImage image(9, 9, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawer.DrawPreparedOutput(painter, image.rect());
        return image.pixel(2, 2);
    };
    EXPECT_EQ(drawAgain(), qRgb(0, 0, 255));
    for (int tick = 0; tick < 5; ++tick)
        drawer.AdvanceAnimations();
    EXPECT_EQ(drawAgain(), qRgb(255, 0, 0)); // back to the first frame after the last
    EXPECT_EQ(drawer.PrepareOutput(text), QSize(9, 9));
    // An image that does not load takes no space.
    EXPECT_EQ(drawer.PrepareOutput("<ilst file='/no/such/strip.png' speed=5>"), QSize(0, 0));
}

TEST(CPPHtmlDrawer, HotLinkRepaintsAndClicksOpenOnlyWebAddresses) {
    zyl::CPPHtmlDrawer drawer;
    std::vector<int> repaints;
    drawer.SetRepaintTarget([&repaints](int hot) { repaints.push_back(hot); });
    const QImage image = DrawnHtml(
        drawer, "<a href='http://one.example/'>one</a>  <a href='file:///bin/sh'>two</a>");
    const int y = BodyMetrics().height() / 2;
    const QPoint first(2, y);
    const QPoint second(BodyWidth("one  ") + 2, y);
    EXPECT_TRUE(drawer.SetCursorOverLink(first));
    repaints.clear();
    EXPECT_TRUE(drawer.SetCursorOverLink(second));
    EXPECT_TRUE(drawer.SetCursorOverLink(second));
    EXPECT_EQ(repaints, std::vector<int>({1}));
    EXPECT_FALSE(drawer.SetCursorOverLink(QPoint(image.width() + 50, y)));
    EXPECT_EQ(repaints, std::vector<int>({1, -2}));

    std::vector<std::string> opened;
    const auto saved = zyl::LinkOpenFunctionSlot();
    zyl::LinkOpenFunctionSlot() = [&opened](const QUrl &url) {
        opened.push_back(url.toString().toStdString());
        return true;
    };
    drawer.ClickLinkAt(first);
    drawer.ClickLinkAt(second); // a local program is never started from tip text
    zyl::LinkOpenFunctionSlot() = saved;
    EXPECT_EQ(opened, std::vector<std::string>({"http://one.example/"}));
    EXPECT_FALSE(zyl::OpenLinkTarget("calc.exe"));
}

} // namespace
