#include "Shared1/mfc/controls/ToolBarInDialog.h"
#include "Shared1/mfc/controls/ToolBarJUVL.h"

#include "shared/mfc/FrameStatusText.h"
#include "shared/mfc/ResourceTables.h"
#include "support/MouseOver.h"
#include "support/TestFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::mfc::ProgramResources;

class ToolBarTest : public ::testing::Test {
  protected:
    ToolBarTest() {
        ProgramResources().SetString(101, "Open a file\n" + std::string(200, 'x'));
        ProgramResources().SetString(102, "Save the file\nSave");
        ProgramResources().SetToolBar("IDR_FILE", {"no such bitmap", 16, 15, {101, 0, 102}});
        FrameStatusTextHook() = [this](const std::string &text) { status.push_back(text); };
    }
    ~ToolBarTest() override {
        ProgramResources().Clear();
        FrameStatusTextHook() = nullptr;
    }
    std::vector<std::string> status;
};

TEST_F(ToolBarTest, ButtonsComeFromTheResourceWithPromptsAndCutTooltips) {
    zyl::CToolBarInDialog bar;
    EXPECT_FALSE(bar.LoadToolBarResource("IDR_NONE"));
    ASSERT_TRUE(bar.LoadToolBarResource("IDR_FILE", "File"));
    bar.show();
    EXPECT_EQ(bar.windowTitle(), "File");
    ASSERT_EQ(bar.GetButtonCount(), 3);
    EXPECT_EQ(bar.GetButtonCommand(0), 101);
    EXPECT_EQ(bar.GetButtonCommand(1), 0);
    EXPECT_EQ(bar.GetButtonCommand(2), 102);
    EXPECT_EQ(bar.GetButtonAction(0)->toolTip(), QString(79, 'x'));
    EXPECT_EQ(bar.GetButtonAction(2)->toolTip(), "Save");
    // The missing bitmap leaves a drawn placeholder, not an empty button.
    EXPECT_FALSE(bar.GetButtonAction(0)->icon().isNull());

    yvd_test::MoveMouseOver(bar.widgetForAction(bar.GetButtonAction(0)));
    yvd_test::MoveMouseOver(&bar);
    yvd_test::MoveMouseOver(bar.widgetForAction(bar.GetButtonAction(2)));
    EXPECT_EQ(status, (std::vector<std::string>{"Open a file", "", "Save the file"}));

    QSignalSpy commands(&bar, &zyl::mfc::ResourceToolBar::CommandTriggered);
    QTest::mouseClick(bar.widgetForAction(bar.GetButtonAction(2)), Qt::LeftButton);
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands.front().front().toInt(), 102);
}

TEST_F(ToolBarTest, FrameToolBarDocksByAlignmentAndChecksOneOfItsGroup) {
    QMainWindow frame;
    for (const auto &[alignment, area] : {std::pair{1, Qt::LeftToolBarArea},
                                          {2, Qt::RightToolBarArea},
                                          {3, Qt::BottomToolBarArea},
                                          {0, Qt::TopToolBarArea}}) {
        auto *bar = new zyl::CToolBarJUVL(&frame);
        ASSERT_TRUE(
            bar->CreateToolBar(&frame, "IDR_FILE", "File", alignment, true, true, true, 59392));
        EXPECT_EQ(frame.toolBarArea(bar), area) << alignment;
    }
    zyl::CToolBarJUVL bar;
    EXPECT_FALSE(bar.CreateToolBar(&frame, "IDR_NONE", "", 0, false, false, true, 59393));
    ASSERT_TRUE(bar.CreateToolBar(nullptr, "IDR_FILE", "", 0, true, false, false, 59394));
    bar.show();
    QTest::mouseClick(bar.widgetForAction(bar.GetButtonAction(0)), Qt::LeftButton);
    QTest::mouseClick(bar.widgetForAction(bar.GetButtonAction(2)), Qt::LeftButton);
    EXPECT_FALSE(bar.GetButtonAction(0)->isChecked());
    EXPECT_TRUE(bar.GetButtonAction(2)->isChecked());
}

TEST_F(ToolBarTest, ImageListsBecomeTheNormalDisabledAndHotImages) {
    yvd_test::ScratchFolder folder;
    QDir::addSearchPath("bitmaps", QString::fromStdString(folder.Path().string()));
    const QColor colours[] = {Qt::red, Qt::gray, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        // Two 16 x 15 images, each with a first column of the mask colour.
        QImage strip(32, 15, QImage::Format_RGB32);
        strip.fill(colours[i]);
        for (int y = 0; y < 15; ++y)
            for (int x : {0, 16})
                strip.setPixelColor(x, y, Qt::green);
        ASSERT_TRUE(strip.save(QString::fromStdString(
            (folder.Path() / (std::to_string(9101 + i) + ".png")).string())));
    }
    zyl::CToolBarInDialog bar;
    ASSERT_TRUE(bar.LoadToolBarResource("IDR_FILE"));
    bar.SetImageLists(9101, 9102, 9103, 0x0000FF00, 16, 15);
    const QIcon icon = bar.GetButtonAction(2)->icon();
    for (const auto &[mode, colour] : {std::pair{QIcon::Normal, QColor(Qt::red)},
                                       {QIcon::Disabled, QColor(Qt::gray)},
                                       {QIcon::Active, QColor(Qt::blue)}}) {
        const QImage image = icon.pixmap(QSize(16, 15), 1.0, mode).toImage();
        EXPECT_EQ(image.pixelColor(8, 7), colour) << mode;
        EXPECT_EQ(image.pixelColor(0, 7).alpha(), 0) << mode;
    }
}

} // namespace
