#include "source/Main/ui/frameEnterPolygon.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/util/StatusPrompt.h"
#include "shared/graphics/ui/GlCanvasWidget.h"
#include "source/Main/vwEnterPolygon.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"
#include "support/ShownGraphicsWindow.h"

#include <QComboBox>
#include <QMdiArea>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class PolygonEntryWindow : public zyl::CGraphicsWindow {
  protected:
    void DrawScene() override {}
};

// A graphics window with a pointing-hand tool cursor; the prompts sent to
// the status pane are recorded.
class FrameEnterPolygonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(yvd_test::ShowGraphicsWindow(m_area, m_window));
        m_window->SetToolCursor(QCursor(Qt::PointingHandCursor));
        zyl::SetStatusMessageWindow([this](int pane, int code, const char *text) {
            m_prompts.push_back(std::to_string(pane) + " " + std::to_string(code) + " " +
                                (text ? text : ""));
            return 1;
        });
    }
    void TearDown() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        zyl::SetStatusMessageWindow(nullptr);
    }

    Qt::CursorShape CanvasCursor() { return m_window->Canvas().cursor().shape(); }
    QPoint WindowPoint(const Pt2i &at) {
        return m_window->Canvas().mapTo(&m_area, QPoint(at.x, at.y));
    }
    void Click(const Pt2i &at) {
        QTest::mouseMove(m_area.windowHandle(), WindowPoint(at));
        QTest::mouseClick(m_area.windowHandle(), Qt::LeftButton, {}, WindowPoint(at));
    }
    void Key(Qt::Key key) { QTest::keyClick(m_area.windowHandle(), key); }
    // Accepts the method choice and plays the steps in the polygon's loop,
    // noting the cursor shown meanwhile.
    void AcceptMethodThen(std::function<void()> steps) {
        zyl::mfc::ModalDialogScript() = [this, steps](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Polygon Selection Options");
            const auto *methods = dialog.findChild<QComboBox *>();
            ASSERT_NE(methods, nullptr);
            EXPECT_EQ(methods->count(), 1);
            EXPECT_EQ(methods->itemText(0), "Enter a polygon interactively");
            QTimer::singleShot(0, [this, steps] {
                m_cursorWhileEntering = CanvasCursor();
                steps();
            });
            yvd_test::PressOk(dialog);
        };
    }

    yvd_test::ScratchProfile profile;
    QMdiArea m_area;
    PolygonEntryWindow *m_window = nullptr;
    std::vector<std::string> m_prompts;
    Qt::CursorShape m_cursorWhileEntering = Qt::PointingHandCursor;
};

const char *const kPolygonPrompt =
    "0 1 Enter the polygon by clicking in the window.  Double-click to end.";

TEST_F(FrameEnterPolygonTest, ACancelledMethodChoiceTouchesNothing) {
    zyl::mfc::ModalDialogScript() = [](QDialog &dialog) { dialog.reject(); };
    std::vector<Pt2i> points{{1, 2}};
    EXPECT_FALSE(frameEnterPolygon(points));
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(m_prompts.empty());
    EXPECT_EQ(CanvasCursor(), Qt::PointingHandCursor);
}

TEST_F(FrameEnterPolygonTest, ACancelledPolygonRestoresTheCursorAndThePrompt) {
    AcceptMethodThen([this] {
        Click({60, 60});
        Click({160, 60});
        Key(Qt::Key_Escape);
    });
    std::vector<Pt2i> points{{1, 2}};
    EXPECT_FALSE(frameEnterPolygon(points));
    EXPECT_TRUE(points.empty());
    EXPECT_NE(m_cursorWhileEntering, Qt::PointingHandCursor) << "the cross-hair while entering";
    EXPECT_EQ(CanvasCursor(), Qt::PointingHandCursor);
    EXPECT_EQ(m_prompts, (std::vector<std::string>{kPolygonPrompt, "0 0 "}));
}

TEST_F(FrameEnterPolygonTest, AnEnteredPolygonReachesTheCoreThroughItsEntry) {
    AcceptMethodThen([this] {
        Click({60, 60});
        Click({160, 60});
        Click({160, 160});
        Key(Qt::Key_Return);
    });
    std::vector<Pt2i> points;
    EXPECT_TRUE(vwEnterPolygon(points));
    EXPECT_EQ(points, (std::vector<Pt2i>{{60, 60}, {160, 60}, {160, 160}}));
    EXPECT_EQ(CanvasCursor(), Qt::PointingHandCursor);
    EXPECT_EQ(m_prompts, (std::vector<std::string>{kPolygonPrompt, "0 0 "}));
}

} // namespace
