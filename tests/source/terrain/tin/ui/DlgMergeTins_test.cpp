#include "source/terrain/tin/ui/DlgMergeTins.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/PressOk.h"
#include "support/TinFixtures.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zyl::CDlgMergeTins;
using zyl::mfc::ModalDialogScript;

QListWidget *MergeList(QDialog &dialog, int id) {
    return qobject_cast<QListWidget *>(zyl::mfc::GetDlgItem(&dialog, id));
}

std::vector<std::string> MergeRows(QDialog &dialog, int id) {
    std::vector<std::string> rows;
    QListWidget *list = MergeList(dialog, id);
    for (int k = 0; k < list->count(); ++k)
        rows.push_back(list->item(k)->text().toStdString());
    return rows;
}

void MergeClick(QDialog &dialog, int id) {
    QWidget *button = zyl::mfc::GetDlgItem(&dialog, id);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

bool MergeEnabled(QDialog &dialog, int id) {
    return zyl::mfc::GetDlgItem(&dialog, id)->isEnabled();
}

class MergeTinsDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::tnMergeTinsChoices() = {};
        // Made newest first: the list runs c, b, a.
        double x = 0;
        for (const char *name : {"a", "b", "c"}) {
            tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
            tnSetTinName(tin, name);
            const auto v = yvd_test::AddTinVertices(
                *tin, {{x, 0, 1}, {x, 2, 1}, {x + 2, 2, 1}, {x + 2, 0, 1}});
            yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}, {0, 2, 3}});
            x += 10;
        }
    }
    void TearDown() override {
        ModalDialogScript() = nullptr;
        tnDeleteAllTins(tnTinList());
        zyl::tnMergeTinsChoices() = {};
    }
    std::vector<std::string> TinNames() const {
        std::vector<std::string> names;
        for (const tinrecord *tin = tnTinList().head; tin; tin = tin->next)
            names.push_back(tin->name);
        return names;
    }

    yvd_test::CapturedMessages messages;
};

TEST_F(MergeTinsDialog, ListsMoveAndMergeAllTakesEveryVertex) {
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Merge TINs");
        EXPECT_EQ(MergeRows(dialog, CDlgMergeTins::IDC_AVAILABLE),
                  (std::vector<std::string>{"c", "b", "a"}));
        EXPECT_TRUE(MergeRows(dialog, CDlgMergeTins::IDC_TO_MERGE).empty());
        for (const int id :
             {CDlgMergeTins::IDC_RETRIANGULATE, CDlgMergeTins::IDC_KEEP_TRIANGULATION,
              CDlgMergeTins::IDC_MOVE_UP, CDlgMergeTins::IDC_MOVE_DOWN})
            EXPECT_FALSE(MergeEnabled(dialog, id)) << id;
        auto *name =
            qobject_cast<QLineEdit *>(zyl::mfc::GetDlgItem(&dialog, CDlgMergeTins::IDC_NAME));
        EXPECT_EQ(name->text(), "Merged Tin");

        // The last row moved: the new last row is selected.
        MergeList(dialog, CDlgMergeTins::IDC_AVAILABLE)->setCurrentRow(2);
        MergeClick(dialog, CDlgMergeTins::IDC_ADD);
        EXPECT_EQ(MergeList(dialog, CDlgMergeTins::IDC_AVAILABLE)->currentRow(), 1);
        MergeList(dialog, CDlgMergeTins::IDC_AVAILABLE)->setCurrentRow(0);
        MergeClick(dialog, CDlgMergeTins::IDC_ADD);
        EXPECT_EQ(MergeRows(dialog, CDlgMergeTins::IDC_TO_MERGE),
                  (std::vector<std::string>{"a", "c"}));
        EXPECT_EQ(MergeList(dialog, CDlgMergeTins::IDC_TO_MERGE)->currentRow(), 1);
        MergeClick(dialog, CDlgMergeTins::IDC_REMOVE);
        EXPECT_EQ(MergeRows(dialog, CDlgMergeTins::IDC_AVAILABLE),
                  (std::vector<std::string>{"b", "c"}));
        MergeClick(dialog, CDlgMergeTins::IDC_ADD_ALL);
        EXPECT_TRUE(MergeRows(dialog, CDlgMergeTins::IDC_AVAILABLE).empty());
        EXPECT_EQ(MergeRows(dialog, CDlgMergeTins::IDC_TO_MERGE),
                  (std::vector<std::string>{"a", "b", "c"}));
        name->setText("All three");
        yvd_test::PressOk(dialog);
    };
    zyl::tnRunMergeDialog();
    ASSERT_EQ(tnTinList().head->name, "All three");
    EXPECT_EQ(tnTinList().head->vertices.count, 12);
    EXPECT_EQ(tnTinList().count, 4);
}

TEST_F(MergeTinsDialog, OverlapModeOrdersTheTinsAndKeepsTheChoices) {
    ModalDialogScript() = [](QDialog &dialog) {
        MergeClick(dialog, CDlgMergeTins::IDC_DELETE_OVERLAP);
        EXPECT_TRUE(MergeEnabled(dialog, CDlgMergeTins::IDC_MOVE_UP));
        MergeClick(dialog, CDlgMergeTins::IDC_ADD_ALL);
        QListWidget *toMerge = MergeList(dialog, CDlgMergeTins::IDC_TO_MERGE);
        toMerge->setCurrentRow(0);
        MergeClick(dialog, CDlgMergeTins::IDC_MOVE_UP);
        EXPECT_EQ(MergeRows(dialog, CDlgMergeTins::IDC_TO_MERGE),
                  (std::vector<std::string>{"c", "b", "a"}));
        MergeClick(dialog, CDlgMergeTins::IDC_MOVE_DOWN);
        EXPECT_EQ(MergeRows(dialog, CDlgMergeTins::IDC_TO_MERGE),
                  (std::vector<std::string>{"b", "c", "a"}));
        EXPECT_EQ(toMerge->currentRow(), 1);
        MergeClick(dialog, CDlgMergeTins::IDC_MOVE_DOWN);
        MergeClick(dialog, CDlgMergeTins::IDC_MOVE_DOWN);
        EXPECT_EQ(MergeRows(dialog, CDlgMergeTins::IDC_TO_MERGE),
                  (std::vector<std::string>{"b", "a", "c"}));
        MergeClick(dialog, CDlgMergeTins::IDC_KEEP_TRIANGULATION);
        MergeClick(dialog, CDlgMergeTins::IDC_DELETE_OLD);
        yvd_test::PressOk(dialog);
    };
    zyl::tnRunMergeDialog();
    EXPECT_EQ(TinNames(), (std::vector<std::string>{"Merged Tin"}));
    EXPECT_EQ(tnTinList().head->vertices.count, 12);
    EXPECT_FALSE(zyl::tnMergeTinsChoices().mergeAll);
    EXPECT_TRUE(zyl::tnMergeTinsChoices().keepTriangulation);
    EXPECT_TRUE(zyl::tnMergeTinsChoices().deleteOld);

    // Opened again on the stored choices; Cancel changes nothing.
    ModalDialogScript() = [](QDialog &dialog) {
        const auto checked = [&](int id) {
            return static_cast<QAbstractButton *>(zyl::mfc::GetDlgItem(&dialog, id))->isChecked();
        };
        EXPECT_TRUE(checked(CDlgMergeTins::IDC_DELETE_OVERLAP));
        EXPECT_TRUE(checked(CDlgMergeTins::IDC_KEEP_TRIANGULATION));
        EXPECT_TRUE(checked(CDlgMergeTins::IDC_DELETE_OLD));
        MergeClick(dialog, CDlgMergeTins::IDC_MERGE_ALL);
        EXPECT_FALSE(MergeEnabled(dialog, CDlgMergeTins::IDC_RETRIANGULATE));
        dialog.reject();
    };
    zyl::tnRunMergeDialog();
    EXPECT_FALSE(zyl::tnMergeTinsChoices().mergeAll);
    EXPECT_EQ(TinNames(), (std::vector<std::string>{"Merged Tin"}));
}

} // namespace
