#include "source/scatter/ui/DlgDatasetZonalClassification.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/SpinButtonCtrlJUVL.h"
#include "support/ScratchProfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

using zyl::CDlgDatasetZonalClassification;
using zyl::mfc::ModalDialogScript;

class DlgDatasetZonalClassificationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CDlgDatasetZonalClassification::RebuildRangesHook() =
            [this](CDlgDatasetZonalClassification &, int dataset) { rebuilt.push_back(dataset); };
    }
    void TearDown() override {
        ModalDialogScript() = nullptr;
        CDlgDatasetZonalClassification::RebuildRangesHook() = nullptr;
    }
    yvd_test::ScratchProfile profile;
    // The datasets whose ranges were built, in order.
    std::vector<int> rebuilt;
};

QToolButton *UpArrow(zyl::CSpinButtonCtrlJUVL *spin) {
    return spin->findChildren<QToolButton *>().at(0);
}

TEST_F(DlgDatasetZonalClassificationTest, TheControlsAreBoundToTheirMembers) {
    ModalDialogScript() = [](QDialog &base) {
        auto &dialog = static_cast<CDlgDatasetZonalClassification &>(base);
        EXPECT_EQ(dialog.windowTitle(), "Dataset Zonal Classification");
        const std::vector<std::pair<QWidget *, int>> bound = {{dialog.m_firstDataset, 2614},
                                                              {dialog.m_firstDivisions, 2615},
                                                              {dialog.m_firstDivisionsSpin, 2616},
                                                              {dialog.m_firstMin, 2617},
                                                              {dialog.m_firstMax, 1096},
                                                              {dialog.m_firstInfo, 2172},
                                                              {dialog.m_firstRanges, 2618},
                                                              {dialog.m_secondDataset, 1753},
                                                              {dialog.m_secondDivisions, 1821},
                                                              {dialog.m_secondDivisionsSpin, 1817},
                                                              {dialog.m_secondMin, 1097},
                                                              {dialog.m_secondMax, 1098},
                                                              {dialog.m_secondInfo, 2173},
                                                              {dialog.m_secondRanges, 1813},
                                                              {dialog.m_display, 2171},
                                                              {dialog.m_compare, 1699}};
        for (const auto &[member, id] : bound) {
            ASSERT_NE(member, nullptr) << id;
            EXPECT_EQ(member, dialog.GetDlgItem(id)) << id;
        }
        EXPECT_EQ(dialog.m_firstInfo->text(), "Data Set Info...");
        EXPECT_EQ(dialog.m_display->text(), "Display...");
        EXPECT_EQ(dialog.m_compare->text(), "Compare to additional dataset");
        QStringList captions;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            captions << label->text();
        for (const char *caption :
             {"Select dataset:", "Number of divisions:", "Min:", "Max:", "Ranges:"})
            EXPECT_EQ(captions.count(caption), 2) << caption;
    };
    CDlgDatasetZonalClassification dialog;
    dialog.DoModal();
}

TEST_F(DlgDatasetZonalClassificationTest, ASpinStepRebuildsTypingDoesNotLeavingTheEditDoes) {
    ModalDialogScript() = [this](QDialog &base) {
        auto &dialog = static_cast<CDlgDatasetZonalClassification &>(base);
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Setting the range moves the edits' numbers without a step.
        dialog.m_firstDivisionsSpin->SetRange(1, 20);
        dialog.m_secondDivisionsSpin->SetRange(1, 20);
        EXPECT_EQ(dialog.m_secondDivisions->text(), "1");
        EXPECT_TRUE(rebuilt.empty());
        // A spin step, then digits typed: one build, for the step.
        QTest::mouseClick(UpArrow(dialog.m_secondDivisionsSpin), Qt::LeftButton);
        EXPECT_EQ(dialog.m_secondDivisions->text(), "2");
        EXPECT_EQ(rebuilt, std::vector<int>{1});
        EXPECT_FALSE(dialog.m_secondDivisionsStepped);
        dialog.m_secondDivisions->setFocus();
        QTest::keyClicks(dialog.m_secondDivisions, "2");
        EXPECT_EQ(dialog.m_secondDivisions->text(), "22");
        EXPECT_EQ(rebuilt, std::vector<int>{1});
        // Leaving the edit builds its ranges.
        dialog.m_firstDivisions->setFocus();
        EXPECT_EQ(rebuilt, (std::vector<int>{1, 1}));
        QTest::mouseClick(UpArrow(dialog.m_firstDivisionsSpin), Qt::LeftButton);
        EXPECT_EQ(rebuilt, (std::vector<int>{1, 1, 0}));
    };
    CDlgDatasetZonalClassification dialog;
    dialog.DoModal();
}

} // namespace
