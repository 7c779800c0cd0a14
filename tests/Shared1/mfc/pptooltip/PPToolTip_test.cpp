#include "Shared1/mfc/pptooltip/PPToolTip.h"

#include "Shared1/mfc/pptooltip/BalloonMessenger.h"
#include "Shared1/mfc/pptooltip/PPLinkOpener.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Timers that run only when the test fires them.
class ManualTipClock : public zyl::CPPTipClock {
  public:
    void Start(int id, int periodMs) override {
        running[id] = periodMs;
        started.push_back(id);
    }
    void Kill(int id) override { running.erase(id); }
    void Tick(int id) { Fire(id); }
    std::map<int, int> running;
    std::vector<int> started;
};

struct TipFixture {
    TipFixture() {
        auto owned = std::make_unique<ManualTipClock>();
        clock = owned.get();
        tip.SetClock(std::move(owned));
        tip.CreateTipWindow(nullptr, true);
    }
    zyl::TipTool Tool(const std::string &text) {
        zyl::TipTool tool;
        tool.text = text;
        return tool;
    }
    zyl::CPPToolTip tip;
    ManualTipClock *clock;
};

TEST(CPPToolTip, ShowsAtOnceAndHidesAfterFiveSeconds) {
    TipFixture fixture;
    fixture.tip.ShowTipAtPoint({500, 500}, fixture.Tool("first tip"));
    EXPECT_EQ(fixture.tip.State(), zyl::CPPToolTip::kShown);
    EXPECT_TRUE(fixture.tip.isVisible());
    EXPECT_EQ(fixture.clock->running.at(zyl::CPPToolTip::kHideTimer), 5000);
    // Direction 16: the point sits 16 pixels in from the left at the bottom edge.
    EXPECT_EQ(fixture.tip.geometry().left(), 500 - 16);
    EXPECT_EQ(fixture.tip.DirectionUsed(), 16);

    // A second tip replaces the first at once, with no delay.
    fixture.tip.ShowTipAtPoint({600, 600}, fixture.Tool("second tip"));
    EXPECT_EQ(fixture.tip.CurrentTool().text, "second tip");
    EXPECT_EQ(fixture.tip.State(), zyl::CPPToolTip::kShown);
    EXPECT_EQ(fixture.tip.geometry().left(), 600 - 16);
    EXPECT_EQ(std::count(fixture.clock->started.begin(), fixture.clock->started.end(),
                         zyl::CPPToolTip::kShowTimer),
              0);

    fixture.clock->Tick(zyl::CPPToolTip::kHideTimer);
    EXPECT_EQ(fixture.tip.State(), zyl::CPPToolTip::kHidden);
    EXPECT_FALSE(fixture.tip.isVisible());

    // No automatic hiding (behaviour 0x10) starts no hide timer.
    zyl::TipTool lasting = fixture.Tool("stays");
    lasting.behaviour = 0x10;
    fixture.tip.ShowTipAtPoint({500, 500}, lasting);
    EXPECT_EQ(fixture.clock->running.count(zyl::CPPToolTip::kHideTimer), 0u);
}

TEST(CPPToolTip, WithoutShadowTheWindowIsTheTipRegion) {
    TipFixture fixture;
    fixture.tip.ShowTipAtPoint({500, 500}, fixture.Tool("shadowed"));
    EXPECT_NE(fixture.tip.WindowRegion(), fixture.tip.TipRegion());
    const QSize shadowed = fixture.tip.size();
    fixture.tip.SetTipShadow(0, 0);
    fixture.tip.ShowTipAtPoint({500, 500}, fixture.Tool("shadowed"));
    EXPECT_EQ(fixture.tip.WindowRegion(), fixture.tip.TipRegion());
    EXPECT_EQ(fixture.tip.size(), shadowed - QSize(6, 6));
    // The body is painted and the corners outside the region stay clear.
    const QImage &composed = fixture.tip.ComposedTip();
    EXPECT_EQ(qAlpha(composed.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(composed.pixel(composed.width() / 2, 20)), 255);
}

TEST(CPPToolTip, AClickOpensTheLinkUnderItThenHidesTheTip) {
    TipFixture fixture;
    std::vector<std::string> opened;
    const auto saved = zyl::LinkOpenFunctionSlot();
    zyl::LinkOpenFunctionSlot() = [&opened](const QUrl &url) {
        opened.push_back(url.toString().toStdString());
        return true;
    };
    fixture.tip.SetTipShadow(0, 0);
    fixture.tip.ShowTipAtPoint({500, 500}, fixture.Tool("<a href='https://x.example/'>link</a>"));
    const QPoint local(12 + 3, 12 + 5);
    QMouseEvent press(QEvent::MouseButtonPress, local, fixture.tip.mapToGlobal(local),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fixture.tip, &press);
    zyl::LinkOpenFunctionSlot() = saved;
    EXPECT_EQ(opened, std::vector<std::string>({"https://x.example/"}));
    EXPECT_EQ(fixture.tip.State(), zyl::CPPToolTip::kHidden);
    EXPECT_FALSE(fixture.tip.isVisible());

    // A key pressed anywhere hides it too.
    fixture.tip.ShowTipAtPoint({500, 500}, fixture.Tool("keys"));
    QWidget other;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&other, &key);
    EXPECT_FALSE(fixture.tip.isVisible());
}

TEST(BalloonMessage, TitleThenTextBesideTheIcon) {
    EXPECT_EQ(zyl::BalloonMessageHtml("", "Enter a number."), "<body>Enter a number.</body>");
    EXPECT_EQ(zyl::BalloonMessageHtml("Error", "Enter a number."),
              "<b><big>Error</big></b><br><br><body>Enter a number.</body>");

    QWidget dialog;
    std::unique_ptr<zyl::BalloonMessenger> messenger = zyl::MakeBalloonMessenger(&dialog);
    zyl::ShowBalloonMessageVia(&messenger, {400, 300}, "Error", "Enter a number.", 0);
    ASSERT_TRUE(messenger->tip);
    const std::string shown = messenger->tip->CurrentTool().text;
    EXPECT_EQ(shown.rfind("<table><tr><td><icon handle=0x", 0), 0u);
    EXPECT_NE(shown.find("<b><big>Error</big></b><br><br><body>Enter a number.</body></td>"),
              std::string::npos);
    EXPECT_TRUE(messenger->tip->isVisible());
    EXPECT_EQ(messenger->tip->CurrentTool().transparency, 10);
    zyl::DeleteBalloonMessenger(messenger);
    EXPECT_FALSE(messenger);
}

} // namespace
