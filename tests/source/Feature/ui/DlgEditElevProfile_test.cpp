#include "source/Feature/ui/DlgEditElevProfile.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/plot/ui/EEditablePlot.h"
#include "shared/general/ui/DlgAskMe.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "support/PlotCharts.h"
#include "support/ScratchProfile.h"

#include "../../../support/PressOk.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using zyl::CDlgEditElevProfile;

// A profile of five points one unit apart.
class FiveCellProfileDialog : public CDlgEditElevProfile {
  public:
    FiveCellProfileDialog() : CDlgEditElevProfile(false) {}
    using CDlgEditElevProfile::IDC_INTERPOLATE;

  protected:
    void BuildProfile() override {
        const double z[] = {10.0, 12.123456, 11.0, 15.0, 14.0};
        for (int i = 0; i < 5; ++i)
            m_profile.push_back(epMakeProfilePoint(i, z[i]));
    }
};

std::vector<double> Edited(const ElevProfile &profile) {
    std::vector<double> z;
    for (const Pt3d &point : profile)
        z.push_back(point.z);
    return z;
}

QWidget *Item(QWidget &dialog, int id) { return zyl::mfc::GetDlgItem(&dialog, id); }

class DlgEditElevProfileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return zyl::mfc::IDOK;
        };
    }
    void TearDown() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = zyl::mfc::ShowQtMessageBox;
        zyl::dem::DeleteAllDems();
    }
    static void AddActiveDem() {
        auto dem = zyl::dem::AddDem(
            std::make_shared<zyl::dem::demrecord>(3, 3, 20, 0, 20, 0, 10, 10, "d", false), false);
        zyl::dem::SetActiveDem(dem);
    }
    // Runs the dialog: `user` plays the profile dialog, `prompt` each number
    // prompt it opens (answering whether to press OK there).
    int Run(CDlgEditElevProfile &dialog, const std::function<void(QWidget &)> &user,
            const std::function<bool(zyl::CDlgAskMe &)> &prompt = nullptr) {
        zyl::mfc::ModalDialogScript() = [&](QDialog &shown) {
            if (auto *asked = dynamic_cast<zyl::CDlgAskMe *>(&shown)) {
                if (prompt && prompt(*asked))
                    yvd_test::PressOk(shown);
                return;
            }
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&shown));
            user(shown);
        };
        return dialog.DoModal();
    }

    yvd_test::ScratchProfile settings;
    std::vector<std::string> messages;
};

void Answer(zyl::CDlgAskMe &prompt, const char *text) {
    auto *box = qobject_cast<QLineEdit *>(Item(prompt, zyl::CDlgAskMe::IDC_VALUE));
    box->setText(text);
}

TEST_F(DlgEditElevProfileTest, WithoutDemTheDialogRefusesToOpen) {
    FiveCellProfileDialog dialog;
    EXPECT_EQ(Run(dialog, [](QWidget &) {}), zyl::mfc::IDCANCEL);
    EXPECT_EQ(dialog.GetPlot(), nullptr);
    EXPECT_EQ(messages, std::vector<std::string>{"No DEM is defined."});
}

TEST_F(DlgEditElevProfileTest, ConstantAndOffsetChangeOnlyTheEditedElevations) {
    AddActiveDem();
    FiveCellProfileDialog dialog;
    std::vector<std::string> prompts;
    const char *answer = "5";
    bool accept = true;
    Run(
        dialog,
        [&](QWidget &shown) {
            QTest::mouseClick(Item(shown, CDlgEditElevProfile::IDC_CONSTANT), Qt::LeftButton);
            answer = "-2";
            QTest::mouseClick(Item(shown, CDlgEditElevProfile::IDC_OFFSET), Qt::LeftButton);
            accept = false;
            QTest::mouseClick(Item(shown, CDlgEditElevProfile::IDC_OFFSET), Qt::LeftButton);
            yvd_test::PressOk(shown);
        },
        [&](zyl::CDlgAskMe &prompt) {
            prompts.push_back(prompt.windowTitle().toStdString() + ": " +
                              qobject_cast<QGroupBox *>(Item(prompt, zyl::CDlgAskMe::IDC_PROMPT))
                                  ->title()
                                  .toStdString());
            Answer(prompt, answer);
            return accept;
        });
    EXPECT_EQ(prompts,
              (std::vector<std::string>{
                  "Constant elevation: Enter a constant elevation value for all points",
                  "Elevation offset: Offset: positive (adjust up), negative (adjust down)",
                  "Elevation offset: Offset: positive (adjust up), negative (adjust down)"}));
    EXPECT_EQ(Edited(dialog.GetProfile()), std::vector<double>(5, 3.0));
    EXPECT_EQ(dialog.GetProfile()[1].y, 12.123456);
}

TEST_F(DlgEditElevProfileTest, PickedPointsAreTypedIntoAndInterpolatedBetween) {
    AddActiveDem();
    FiveCellProfileDialog dialog;
    Run(dialog, [&](QWidget &shown) {
        plot::EEditablePlot &plot = *dialog.GetPlot();
        QChartView &view = *plot.ChartControl();
        QAbstractSeries *edited = view.chart()->series().at(1);
        EXPECT_EQ(edited->name().toStdString(), "DEM Elevations (as modified by the user)");
        EXPECT_EQ(view.chart()->series().at(0)->name().toStdString(), "Original DEM Elevations");
        EXPECT_EQ(plot.GetProperty(2617, -1), 0);
        EXPECT_EQ(plot.GetSeriesColor(0), 2);
        EXPECT_EQ(plot.GetSeriesColor(1), 2);
        auto *elevation =
            static_cast<zyl::CEditJUVLFloat *>(Item(shown, CDlgEditElevProfile::IDC_ELEVATION));
        QWidget *interpolate = Item(shown, FiveCellProfileDialog::IDC_INTERPOLATE);
        EXPECT_FALSE(elevation->isEnabled());

        const auto pick = [&](int point, Qt::KeyboardModifiers keys) {
            const auto *points = qobject_cast<QXYSeries *>(edited);
            QTest::mouseClick(view.viewport(), Qt::LeftButton, keys,
                              yvd_test::PlotPixel(view, points->at(point), edited));
        };
        pick(1, Qt::NoModifier);
        EXPECT_EQ(plot.CurrentPoint(), 1);
        EXPECT_EQ(elevation->text().toStdString(), "12.1235");
        EXPECT_EQ(dialog.GetProfile()[1].z, 12.123456) << "showing a point does not round it";
        EXPECT_FALSE(interpolate->isEnabled());

        QApplication::setActiveWindow(&shown);
        elevation->setFocus();
        elevation->selectAll();
        QTest::keyClicks(elevation, "13");
        EXPECT_EQ(dialog.GetProfile()[1].z, 13.0);

        pick(4, Qt::ShiftModifier);
        ASSERT_TRUE(interpolate->isEnabled());
        QTest::mouseClick(interpolate, Qt::LeftButton);
        yvd_test::PressOk(shown);
    });
    EXPECT_EQ(Edited(dialog.GetProfile()),
              (std::vector<double>{10.0, 13.0, 13.333333333333334, 13.666666666666666, 14.0}));
}

} // namespace
