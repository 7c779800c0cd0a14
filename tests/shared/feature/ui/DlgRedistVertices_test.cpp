#include "shared/feature/ui/DlgRedistVertices.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/VertexRedistribution.h"
#include "support/CapturedMessages.h"
#include "support/FeatureCoverage.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using yvd_test::CapturedMessages;
using yvd_test::FeatureCoverage;
using zyl::CDlgRedistVertices;
using zyl::mfc::GetDlgItem;
using zyl::mfc::ModalDialogScript;

namespace {

// An active coverage and fresh settings for each test.
class DlgRedistVertices : public ::testing::Test {
  protected:
    DlgRedistVertices() {
        feGetRedistributeSettings() = RedistributeSettings{};
        feSetActiveCoverage(coverage.get(), false);
    }
    ~DlgRedistVertices() override {
        ModalDialogScript() = nullptr;
        feSetActiveCoverage(nullptr, false);
        feGetRedistributeSettings() = RedistributeSettings{};
    }

    static std::string Text(QDialog &a_dialog, int a_id) {
        QWidget *control = GetDlgItem(&a_dialog, a_id);
        if (auto *label = qobject_cast<QLabel *>(control))
            return label->text().toStdString();
        return qobject_cast<QLineEdit *>(control)->text().toStdString();
    }
    static void Type(QDialog &a_dialog, int a_id, const char *a_text) {
        auto *edit = qobject_cast<QLineEdit *>(GetDlgItem(&a_dialog, a_id));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, a_text);
    }

    FeatureCoverage coverage;
    CapturedMessages messages;
};

} // namespace

TEST_F(DlgRedistVertices, NoSelectedArcsIsToldAndCancels) {
    coverage.Arc({{0, 0, 0}, {10, 0, 0}});
    bool shown = false;
    ModalDialogScript() = [&shown](QDialog &) { shown = true; };
    EXPECT_FALSE(feRunRedistributeVertices(nullptr));
    EXPECT_FALSE(shown);
    EXPECT_EQ(std::vector<std::string>{"There are no feature arcs selected."}, messages.Texts());
}

TEST_F(DlgRedistVertices, StartsFromTheSelectedArcsAndStoresWhatTheUserChose) {
    coverage.Arc({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {9, 4, 0}})->SetSelected(1);
    coverage.Arc({{20, 0, 0}, {20, 2, 0}})->SetSelected(1);
    feGetRedistributeSettings().method = 1;
    ModalDialogScript() = [](QDialog &dialog) {
        auto *sheet = qobject_cast<zyl::CSpreadSheetJUVL *>(
            GetDlgItem(&dialog, CDlgRedistVertices::IDC_STATISTICS));
        EXPECT_EQ("Total Number of Segments", sheet->GetItemText(1, 0));
        EXPECT_EQ("4", sheet->GetItemText(1, 1));
        EXPECT_EQ("Redistribute Vertices", dialog.windowTitle().toStdString());
        // The average per arc, and the figures the other methods start from.
        EXPECT_EQ("2", Text(dialog, CDlgRedistVertices::IDC_SEGMENT_COUNT));
        EXPECT_EQ("3.75", Text(dialog, CDlgRedistVertices::IDC_SPACING));
        EXPECT_EQ("Number of segments:", Text(dialog, CDlgRedistVertices::IDC_FIRST_CAPTION));
        EXPECT_TRUE(GetDlgItem(&dialog, CDlgRedistVertices::IDC_SPACING)->isHidden());
        EXPECT_FALSE(GetDlgItem(&dialog, CDlgRedistVertices::IDC_SECOND_BIAS)->isEnabled());

        auto *method =
            qobject_cast<zyl::CComboBoxJUVL *>(GetDlgItem(&dialog, CDlgRedistVertices::IDC_METHOD));
        method->SetCurSel(2);
        EXPECT_EQ("Min length:", Text(dialog, CDlgRedistVertices::IDC_FIRST_CAPTION));
        EXPECT_EQ("", Text(dialog, CDlgRedistVertices::IDC_BIAS_RANGE));
        for (int id : {CDlgRedistVertices::IDC_SEGMENT_COUNT, CDlgRedistVertices::IDC_BIAS,
                       CDlgRedistVertices::IDC_USE_SECOND_BIAS})
            EXPECT_TRUE(GetDlgItem(&dialog, id)->isHidden()) << id;
        EXPECT_FALSE(GetDlgItem(&dialog, CDlgRedistVertices::IDC_MAX_LENGTH)->isHidden());
        EXPECT_EQ("2.0", Text(dialog, CDlgRedistVertices::IDC_MIN_LENGTH));
        EXPECT_EQ("6.0", Text(dialog, CDlgRedistVertices::IDC_MAX_LENGTH));

        method->SetCurSel(0);
        QTest::mouseClick(GetDlgItem(&dialog, CDlgRedistVertices::IDC_USE_SECOND_BIAS),
                          Qt::LeftButton);
        EXPECT_TRUE(GetDlgItem(&dialog, CDlgRedistVertices::IDC_SECOND_BIAS)->isEnabled());
        Type(dialog, CDlgRedistVertices::IDC_SPACING, "2.5");
        // Out of range: limited to 100.
        Type(dialog, CDlgRedistVertices::IDC_BIAS, "500");
        QTest::keyClick(&dialog, Qt::Key_Return);
    };
    EXPECT_EQ(zyl::mfc::IDOK, feShowRedistVerticesDialog());
    const RedistributeSettings &settings = feGetRedistributeSettings();
    EXPECT_EQ(0, settings.method);
    EXPECT_EQ(2.5, settings.spacing);
    EXPECT_EQ(100.0, settings.bias);
    EXPECT_TRUE(settings.useSecondBias);
    EXPECT_EQ(2, settings.segmentCount);
    EXPECT_EQ(2.0, settings.minLength);
}

TEST_F(DlgRedistVertices, RunningRedistributesTheSelectedArcs) {
    farcrec *arc = coverage.Arc({{0, 0, 0}, {10, 0, 0}});
    arc->SetSelected(1);
    farcrec *unselected = coverage.Arc({{0, 5, 0}, {10, 5, 0}});
    struct Case {
        bool ok;
        std::vector<Pt3d> points;
    };
    for (const Case &c :
         {Case{false, {{0, 0, 0}, {10, 0, 0}}},
          Case{true, {{0, 0, 0}, {2.5, 0, 0}, {5, 0, 0}, {7.5, 0, 0}, {10, 0, 0}}}}) {
        ModalDialogScript() = [&c](QDialog &dialog) {
            qobject_cast<zyl::CComboBoxJUVL *>(GetDlgItem(&dialog, CDlgRedistVertices::IDC_METHOD))
                ->SetCurSel(1);
            Type(dialog, CDlgRedistVertices::IDC_SEGMENT_COUNT, "4");
            QTest::keyClick(&dialog, c.ok ? Qt::Key_Return : Qt::Key_Escape);
        };
        EXPECT_EQ(c.ok, feRunRedistributeVertices(nullptr));
        std::vector<Pt3d> points;
        feGetArcPoints(arc, points, nullptr);
        EXPECT_EQ(c.points, points);
        EXPECT_EQ(0, unselected->NumVertices());
    }
}
