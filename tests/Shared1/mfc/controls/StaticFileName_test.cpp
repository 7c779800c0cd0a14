#include "Shared1/mfc/controls/StaticFileName.h"

#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/mfc/controls/ControlIds.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A dialog that may choose the path itself and counts the changes.
class PathDialog : public QWidget, public zyl::mfc::FileNameControlSink {
  public:
    bool OnChooseFileName(int controlId) override {
        asked.push_back(controlId);
        return choosesItself;
    }
    void OnFileNameChanged(int controlId) override { changed.push_back(controlId); }
    std::vector<int> asked, changed;
    bool choosesItself = false;
};

class StaticFileNameTest : public ::testing::Test {
  protected:
    StaticFileNameTest() {
        zyl::mfc::SetDlgCtrlID(control, 30);
        control->setGeometry(10, 10, 200, 20);
        zyl_filesystem::FileDialogFunctionSlot() =
            [this](const zyl_filesystem::FileDialogRequest &request,
                   zyl_filesystem::FileDialogAnswer &answer) {
                requests.push_back(request.title + " " + *request.folder + "|" + *request.name);
                answer.folder = "/data/runs/";
                answer.names = {"run2.dat"};
                return 1;
            };
        dialog.show();
    }
    ~StaticFileNameTest() override {
        zyl_filesystem::FileDialogFunctionSlot() = zyl_filesystem::ShowQtFileDialog;
    }

    PathDialog dialog;
    zyl::CStaticFileName *control = new zyl::CStaticFileName(&dialog);
    std::vector<std::string> requests;
};

TEST_F(StaticFileNameTest, ShowsNoneSelectedThenTheShortenedPathWithItsFileName) {
    control->AttachButton(0, true, "Data (*.dat)|*.dat||", "...", false);
    EXPECT_EQ(control->text(), "(none selected)");
    ASSERT_NE(control->GetButton(), nullptr);
    EXPECT_EQ(zyl::mfc::GetDlgCtrlID(control->GetButton()), 505);
    EXPECT_EQ(control->GetButton()->width(), control->fontMetrics().horizontalAdvance("...") + 4);
    EXPECT_EQ(control->contentsMargins().left(), control->GetButton()->width() + 1);

    const std::string path = "/projects/" + std::string(60, 'f') + "/basins/run1.dat";
    control->SetFileName(path);
    const QString shown = control->text();
    EXPECT_TRUE(shown.startsWith("/projects/")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(".../run1.dat")) << shown.toStdString();
    EXPECT_LE(control->fontMetrics().horizontalAdvance(shown), control->contentsRect().width());
    EXPECT_EQ(control->GetFileName(), path);

    // An empty path is kept but leaves the text alone.
    control->SetFileName("");
    EXPECT_EQ(control->text(), shown);
    EXPECT_EQ(control->GetFileName(), "");
}

TEST_F(StaticFileNameTest, TheButtonChoosesUnlessTheDialogChoosesItself) {
    control->AttachButton(0, false, "Data (*.dat)|*.dat||", "Browse", false);
    control->SetFileName("/data/old/run1.dat");
    dialog.choosesItself = true;
    QTest::mouseClick(control->GetButton(), Qt::LeftButton);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(dialog.changed.empty());

    dialog.choosesItself = false;
    QTest::mouseClick(control->GetButton(), Qt::LeftButton);
    EXPECT_EQ(requests, std::vector<std::string>{"Save /data/old/|run1.dat"});
    EXPECT_EQ(control->GetFileName(), "/data/runs/run2.dat");
    EXPECT_EQ(dialog.asked, (std::vector<int>{30, 30}));
    EXPECT_EQ(dialog.changed, std::vector<int>{30});
}

TEST_F(StaticFileNameTest, MissingBitmapMakesNoButton) {
    control->setText("before");
    control->AttachButton(zyl::CStaticFileName::RT_BITMAP, true, "", "987654", false);
    EXPECT_EQ(control->GetButton(), nullptr);
    EXPECT_EQ(control->text(), "before");
}

} // namespace
