#include "Shared1/mfc/controls/RubberBand.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/KeyState.h"
#include "Shared1/mfc/controls/MouseDrags.h"
#include "Shared1/mfc/controls/RubberBandPolyLine.h"
#include "Shared1/opengl/GlBits.h"
#include "Shared1/opengl/View.h"
#include "shared/graphics/ui/GlCanvasWidget.h"
#include "support/ShownGraphicsWindow.h"

#include <GL/gl.h>
#include <QMdiArea>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

namespace rb = zyl::zyl_interacts::rubber_band;
using Rgb = std::array<int, 3>;

class PlainGraphicsWindow : public zyl::CGraphicsWindow {
  protected:
    void DrawScene() override {}
};

// A graphics window of one background colour; the user's part is played
// through the top-level window, as the window system delivers it.
class RubberBandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(yvd_test::ShowGraphicsWindow(m_area, m_window));
        SetBackground(0xFFFFFF);
    }
    void TearDown() override {
        // Leave no button held for the next test.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
            if (QGuiApplication::mouseButtons().testFlag(button))
                QTest::mouseRelease(TopLevel(), button, {}, WindowPoint({5, 5}));
    }

    void SetBackground(std::uint32_t colour) {
        m_window->SetBackgroundColor(colour);
        m_window->PostRedraw();
        QCoreApplication::processEvents();
        m_background = Picture();
    }
    QWindow *TopLevel() { return m_area.windowHandle(); }
    QPoint WindowPoint(const Pt2i &canvasPoint) {
        return m_window->Canvas().mapTo(&m_area, QPoint(canvasPoint.x, canvasPoint.y));
    }
    void Press(const Pt2i &at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(TopLevel(), button, {}, WindowPoint(at));
    }
    void Release(const Pt2i &at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(TopLevel(), button, {}, WindowPoint(at));
    }
    void Move(const Pt2i &at) { QTest::mouseMove(TopLevel(), WindowPoint(at)); }
    void Click(const Pt2i &at) {
        QTest::mouseClick(TopLevel(), Qt::LeftButton, {}, WindowPoint(at));
    }
    void Key(Qt::Key key) { QTest::keyClick(TopLevel(), key); }
    // Plays the steps once the blocking call below has started its loop.
    static void Script(std::function<void()> steps) { QTimer::singleShot(0, std::move(steps)); }

    // The front image as the window shows it, rows from the top.
    std::vector<Rgb> Picture() {
        EXPECT_TRUE(m_window->Render());
        zyl::opengl::GlBits bits;
        m_window->GetDevice().ReadViewport(GL_FRONT, bits);
        bits.GetSize(m_width, m_height);
        std::vector<Rgb> picture(std::size_t(m_width) * m_height);
        const std::uint8_t *pixels = bits.Pixels();
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                const std::uint8_t *bgra =
                    pixels + (std::size_t(m_height - 1 - y) * m_width + x) * 4;
                picture[std::size_t(y) * m_width + x] = {bgra[2], bgra[1], bgra[0]};
            }
        return picture;
    }
    Rgb Pixel(const std::vector<Rgb> &picture, int x, int y) const {
        return picture[std::size_t(y) * m_width + x];
    }
    // Whether a pixel within one of the point differs from the background.
    bool MarkedNear(const std::vector<Rgb> &picture, const Pt2i &at) const {
        for (int y = at.y - 1; y <= at.y + 1; ++y)
            for (int x = at.x - 1; x <= at.x + 1; ++x)
                if (Pixel(picture, x, y) != Pixel(m_background, x, y))
                    return true;
        return false;
    }
    bool MarkedNear(const Pt2i &at) { return MarkedNear(Picture(), at); }

    QMdiArea m_area;
    PlainGraphicsWindow *m_window = nullptr;
    std::vector<Rgb> m_background;
    int m_width = 0, m_height = 0;
};

TEST_F(RubberBandTest, ArrowGetsAHeadPast15PixelsAndItsShaftStopsShortOfIt) {
    struct Case {
        int length;
        bool head;
    };
    for (const Case c : {Case{15, false}, Case{16, true}}) {
        const Pt2i anchor(50, 100), tip(50 + c.length, 100);
        bool headShown = false, shaftInHead = false;
        Press(anchor);
        Script([&] {
            Move(tip);
            const auto picture = Picture();
            headShown = MarkedNear(picture, {55, 103});
            // A shaft drawn on through the head would cancel itself there.
            shaftInHead = MarkedNear(picture, {tip.x - 6, 100});
            Release(tip);
        });
        Pt2i start = anchor, end;
        EXPECT_TRUE(rb::DragArrow(start, end, true)) << c.length;
        EXPECT_EQ(headShown, c.head) << c.length;
        EXPECT_TRUE(shaftInHead) << c.length;
        EXPECT_EQ(end, tip);
        EXPECT_EQ(start, anchor);
        EXPECT_EQ(Picture(), m_background) << "the arrow is taken off at the end";
    }
}

TEST_F(RubberBandTest, BoxDraggedUpAndLeftIsNormalised) {
    Press({150, 120});
    std::vector<Rgb> during;
    Script([&] {
        Move({120, 100});
        Move({100, 80});
        during = Picture();
        Release({100, 80});
    });
    Pt2i first(150, 120), second;
    EXPECT_TRUE(rb::DragBox(first, second, false));
    EXPECT_EQ(first, Pt2i(100, 80));
    EXPECT_EQ(second, Pt2i(150, 120));
    EXPECT_TRUE(MarkedNear(during, {100, 100})) << "the edge at the cursor";
    EXPECT_TRUE(MarkedNear(during, {125, 120})) << "the edge at the anchor";
    EXPECT_FALSE(MarkedNear(during, {120, 110})) << "the earlier box was erased";
    EXPECT_EQ(Picture(), m_background);
}

TEST_F(RubberBandTest, BandIsXorOnLightBackgroundsAndEquivOnOthers) {
    struct Case {
        std::uint32_t background; // red in the low byte
        Rgb band;
    };
    for (const Case c : {Case{0xFFFFFF, {0, 0, 0}}, Case{0x9C9C9C, {0, 0, 0}},
                         Case{0x9BFFFF, {255, 255, 255}}, Case{0x804020, {255, 255, 255}}}) {
        SetBackground(c.background);
        std::vector<Rgb> during;
        Press({60, 60});
        Script([&] {
            Move({160, 140});
            during = Picture();
            Release({160, 140});
        });
        Pt2i first(60, 60), second;
        ASSERT_TRUE(rb::DragBox(first, second, false));
        bool found = false;
        for (int x = 90; x <= 110 && !found; ++x)
            for (int y = 58; y <= 62 && !found; ++y)
                found = Pixel(during, x, y) == c.band;
        EXPECT_TRUE(found) << std::hex << c.background;
        EXPECT_EQ(Picture(), m_background) << std::hex << c.background;
    }
}

TEST_F(RubberBandTest, EscapeAbortsOnlyWhenAllowed) {
    for (const bool allowEscape : {false, true}) {
        Press({80, 80});
        Script([&] {
            Move({120, 90});
            Key(Qt::Key_Escape);
            Move({130, 95});
            Release({130, 95});
        });
        Pt2i start(80, 80), end(-1, -1);
        const bool completed = rb::DragArrow(start, end, allowEscape);
        EXPECT_EQ(completed, !allowEscape);
        EXPECT_EQ(end, allowEscape ? Pt2i(-1, -1) : Pt2i(130, 95));
        EXPECT_EQ(Picture(), m_background);
        if (allowEscape)
            Release({130, 95});
    }
}

TEST_F(RubberBandTest, NoButtonDownMeansNoDrag) {
    Pt2i first(10, 10), second(3, 3);
    EXPECT_FALSE(rb::DragBox(first, second, true));
    EXPECT_EQ(first, Pt2i(10, 10));
    EXPECT_EQ(second, Pt2i(3, 3));
    EXPECT_FALSE(zyl::mfc::IsMouseButtonDown(1, true));
}

TEST_F(RubberBandTest, ReleaseOfAnotherButtonDoesNotEndTheDrag) {
    Press({100, 100}, Qt::RightButton);
    Script([&] {
        Move({140, 120});
        Press({140, 120});
        Release({140, 120});
        Move({150, 130});
        Release({150, 130}, Qt::RightButton);
    });
    int rect[4] = {0, 0, 0, 0};
    EXPECT_TRUE(DragBoxRect({100, 100}, rect));
    EXPECT_EQ((std::array<int, 4>{rect[0], rect[1], rect[2], rect[3]}),
              (std::array<int, 4>{100, 100, 150, 130}));
    EXPECT_FALSE(IsClickSizedRect(rect));
    const int click[4] = {10, 12, 12, 10};
    EXPECT_TRUE(IsClickSizedRect(click));
}

class PolyLineTest : public RubberBandTest {
  protected:
    void ClickAll(const std::vector<Pt2i> &vertices) {
        for (const Pt2i &vertex : vertices) {
            Move(vertex);
            Click(vertex);
        }
    }
};

TEST_F(PolyLineTest, BackspaceFollowsThePlugin) {
    const std::vector<Pt2i> three{{50, 50}, {150, 50}, {150, 150}};
    struct Case {
        bool plain;
        int entered;
        int left;
    };
    for (const Case c :
         {Case{false, 1, 1}, Case{false, 3, 2}, Case{true, 1, 0}, Case{true, 2, 2}}) {
        rb::PolyLine polyline(false);
        if (c.plain)
            polyline.SetPlugin(nullptr);
        const std::vector<Pt2i> entered(three.begin(), three.begin() + c.entered);
        std::vector<Rgb> afterBackspace;
        Script([&] {
            ClickAll(entered);
            Move({200, 200});
            Key(Qt::Key_Backspace);
            afterBackspace = Picture();
            Key(Qt::Key_Escape);
        });
        EXPECT_FALSE(polyline.Track(true)) << "Escape aborts";
        EXPECT_EQ(polyline.points, std::vector<Pt2i>(three.begin(), three.begin() + c.left))
            << c.plain << c.entered;
        if (!c.plain && c.entered == 3) {
            EXPECT_TRUE(MarkedNear(afterBackspace, {175, 125}))
                << "the floating segment runs from the second vertex";
            EXPECT_FALSE(MarkedNear(afterBackspace, {150, 100})) << "the third edge is gone";
        }
        EXPECT_EQ(Picture(), m_background);
    }
}

TEST_F(PolyLineTest, ReturnFinishesWithNoneOrTwoVerticesAndGoesOnWithOne) {
    const std::vector<Pt2i> two{{60, 60}, {160, 60}};
    for (int count : {0, 1, 2}) {
        rb::PolyLine polyline(true);
        const std::vector<Pt2i> entered(two.begin(), two.begin() + count);
        bool stillRunningAfterReturn = false;
        Script([&] {
            ClickAll(entered);
            Key(Qt::Key_Return);
            stillRunningAfterReturn = true;
            Key(Qt::Key_Escape);
        });
        const bool finished = polyline.Track(true);
        EXPECT_EQ(finished, count != 1) << count;
        EXPECT_EQ(polyline.points, entered) << count;
        EXPECT_TRUE(stillRunningAfterReturn);
    }
}

TEST_F(PolyLineTest, DoubleClickAtTheFirstVertexEntersItTwiceAndGoesOn) {
    rb::PolyLine polyline(true);
    Script([&] {
        Move({70, 70});
        QTest::mouseDClick(TopLevel(), Qt::LeftButton, {}, WindowPoint({70, 70}));
        Move({170, 90});
        Key(Qt::Key_Escape);
    });
    EXPECT_FALSE(polyline.Track(true));
    EXPECT_EQ(polyline.points, (std::vector<Pt2i>{{70, 70}, {70, 70}}));
}

TEST_F(PolyLineTest, ClicksWithF2OrF3HeldPassToTheWindow) {
    for (const Qt::Key key : {Qt::Key_F2, Qt::Key_F3}) {
        rb::PolyLine polyline(false);
        int pressesSeen = 0;
        struct PressCounter : QObject {
            int *count;
            bool eventFilter(QObject *, QEvent *event) override {
                if (event->type() == QEvent::MouseButtonPress)
                    ++*count;
                return false;
            }
        } counter;
        counter.count = &pressesSeen;
        m_window->Canvas().installEventFilter(&counter);
        Script([&] {
            QTest::keyPress(TopLevel(), key);
            ClickAll({{60, 60}});
            QTest::keyRelease(TopLevel(), key);
            ClickAll({{120, 80}});
            Key(Qt::Key_Escape);
        });
        // The band's filter comes after the counter's, so it sees events first.
        EXPECT_FALSE(polyline.Track(true));
        m_window->Canvas().removeEventFilter(&counter);
        EXPECT_EQ(polyline.points, (std::vector<Pt2i>{{120, 80}})) << key;
        EXPECT_EQ(pressesSeen, 1) << "only the click with the key held reached the window";
    }
}

TEST_F(PolyLineTest, VerticesFollowAWheelZoom) {
    struct WheelZoom : QObject {
        zyl::opengl::View *view;
        bool eventFilter(QObject *, QEvent *event) override {
            if (event->type() != QEvent::Wheel)
                return false;
            const QPointF at = static_cast<QWheelEvent *>(event)->position();
            view->ZoomInAt(int(at.x()), int(at.y()), false);
            return true;
        }
    } zoom;
    zoom.view = &m_window->GetView();
    m_window->Canvas().installEventFilter(&zoom);
    rb::PolyLine polyline(false);
    std::vector<Pt2i> before, after;
    std::vector<Rgb> picture;
    Script([&] {
        ClickAll({{100, 100}, {200, 100}});
        before = polyline.points;
        const QPointF at(150, 150);
        QWheelEvent wheel(at, m_window->Canvas().mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&m_window->Canvas(), &wheel);
        after = polyline.points;
        picture = Picture();
        Key(Qt::Key_Escape);
    });
    EXPECT_FALSE(polyline.Track(true));
    m_window->Canvas().removeEventFilter(&zoom);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NE(after, before) << "the zoom moved the vertices' pixels";
    const Pt2i middle((after[0].x + after[1].x) / 2, (after[0].y + after[1].y) / 2);
    EXPECT_TRUE(MarkedNear(picture, middle)) << "the polyline is drawn where its vertices went";
    EXPECT_FALSE(MarkedNear(picture, {150, 100})) << "and no longer where they were";
}

TEST_F(PolyLineTest, TrackPolylineKeepsThePointsOnAbort) {
    std::vector<Pt2i> points;
    Script([&] {
        ClickAll({{40, 40}, {140, 40}, {140, 140}});
        Key(Qt::Key_Return);
    });
    EXPECT_EQ(rb::TrackPolyline(points, true), 1);
    EXPECT_EQ(points, (std::vector<Pt2i>{{40, 40}, {140, 40}, {140, 140}}));

    Script([&] {
        ClickAll({{60, 60}});
        Key(Qt::Key_Escape);
    });
    EXPECT_EQ(rb::TrackPolyline(points, true), 0);
    EXPECT_EQ(points.size(), 3u);
}

} // namespace

namespace {

using MouseDragTest = RubberBandTest;

TEST_F(MouseDragTest, DragStartsFivePixelsAwayAndNotAfterARelease) {
    struct Case {
        Pt2i cursor;
        bool release;
        bool drag;
    };
    for (const Case c : {Case{{104, 100}, true, false}, Case{{105, 100}, false, true},
                         Case{{100, 95}, false, true}, Case{{103, 97}, true, false}}) {
        QCursor::setPos(m_window->Canvas().mapToGlobal(QPoint(100, 100)));
        Press({100, 100});
        Script([this, c] {
            QCursor::setPos(m_window->Canvas().mapToGlobal(QPoint(c.cursor.x, c.cursor.y)));
            // Some rounds with the cursor there before the button goes up.
            if (c.release)
                QTimer::singleShot(50, [this, c] { Release(c.cursor); });
        });
        EXPECT_EQ(WaitForDragStart({100, 100}, 1, true), c.drag) << c.cursor.x << "," << c.cursor.y;
        if (!c.release)
            Release(c.cursor);
    }
}

TEST_F(MouseDragTest, WaitForClickTakesTheFirstPressInTheWindowAndEscapeEndsIt) {
    Pt2i point(-1, -1);
    Script([&] {
        Move({30, 40});
        Key(Qt::Key_A);
        Click({70, 80});
    });
    EXPECT_TRUE(WaitForClick(point));
    EXPECT_EQ(point, Pt2i(70, 80));

    Script([&] { Key(Qt::Key_Escape); });
    EXPECT_FALSE(WaitForClick(point));
    EXPECT_EQ(point, Pt2i(70, 80));
    EXPECT_FALSE(zyl::KeyState::Instance().IsDown(Qt::Key_Escape));
}

} // namespace
