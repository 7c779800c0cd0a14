#include "shared/datasets/ui/DlgDataCalculator.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/ListBoxJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/TreeCtrlJUVL.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/DatasetsFromVectors.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/Feature/GsshaModelControl.h"

#include "../../../support/DatasetFixtures.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::CDlgDataCalculator;

// "2D Grid Data" holding "depth" (three steps) and "speed" (one step).
class DlgDataCalculatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root.SetName("2D Grid Data");
        depth = Dataset("depth", 3);
        speed = Dataset("speed", 1);
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return zyl::mfc::IDOK;
        };
    }
    void TearDown() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        CDlgDataCalculator::ComputeSlot() = saved;
        gssha::EModelControl::NumModelsHook() = nullptr;
        fnDeleteAllFunctions(&list);
    }
    functionrec *Dataset(const std::string &name, int steps) {
        functionrec *dataset = fnNewFunction(&list, 109, &root, 0);
        dataset->SetName(name);
        std::vector<yvd_test::StepValues> values;
        for (int step = 0; step < steps; ++step)
            values.push_back({step * 60.0, {1, 2}, {}});
        yvd_test::WriteDatasetSteps(*dataset, values);
        return dataset;
    }
    static QWidget *Item(QDialog &dialog, int id) {
        return static_cast<CDlgDataCalculator &>(dialog).GetDlgItem(id);
    }
    static zyl::CTreeCtrlJUVL &Tree(QDialog &dialog) {
        return *static_cast<zyl::CTreeCtrlJUVL *>(Item(dialog, 2712));
    }
    static std::string Expression(QDialog &dialog) {
        return static_cast<zyl::CEditJUVL *>(Item(dialog, 28))->text().toStdString();
    }
    static void Click(QDialog &dialog, int id) {
        QTest::mouseClick(Item(dialog, id), Qt::LeftButton);
    }

    zyl::ETreeItem root{zyl::ETreeItem::TIFOLDER, 6};
    FunctionList list;
    functionrec *depth = nullptr;
    functionrec *speed = nullptr;
    std::vector<std::string> messages;
    CDlgDataCalculator::ComputeFunction saved = CDlgDataCalculator::ComputeSlot();
};

} // namespace

TEST_F(DlgDataCalculatorTest, TermsAndTemplatesGoIntoTheExpression) {
    CDlgDataCalculator dialog(&root, &list, 2, 2);
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        zyl::CTreeCtrlJUVL &tree = Tree(shown);
        ASSERT_EQ(tree.topLevelItemCount(), 1);
        QTreeWidgetItem *top = tree.topLevelItem(0);
        ASSERT_EQ(top->childCount(), 2);
        EXPECT_EQ(top->child(0)->text(0).toStdString(), "d1. depth");
        EXPECT_EQ(top->child(1)->text(0).toStdString(), "d2. speed");
        EXPECT_TRUE(Item(shown, 1699)->isHidden());

        Click(shown, 23);
        EXPECT_EQ(Expression(shown), "min(?\?,?\?)");
        tree.SelectItem(top->child(1));
        EXPECT_FALSE(Item(shown, 7)->isEnabled());
        Click(shown, 6);
        EXPECT_EQ(Expression(shown), "min(d2,?\?)");

        tree.SelectItem(top->child(0));
        auto *steps = static_cast<zyl::CListBoxJUVL *>(Item(shown, 5));
        EXPECT_EQ(steps->count(), 3);
        EXPECT_TRUE(steps->item(0)->text().startsWith("1.  "));
        steps->setCurrentRow(1);
        Click(shown, 50);
        Click(shown, 6);
        EXPECT_EQ(Expression(shown), "min(d2+d1:2,?\?)");
        static_cast<QCheckBox *>(Item(shown, 7))->setChecked(true);
        EXPECT_FALSE(steps->isEnabled());
        Click(shown, 13);
        Click(shown, 6);
        EXPECT_EQ(Expression(shown), "min(d2+d1:2*d1:all,?\?)");
        Click(shown, 1);
    };
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
}

TEST_F(DlgDataCalculatorTest, ComputeHandsTheExpressionToTheEngineAndStartsAfresh) {
    gssha::EModelControl::NumModelsHook() = [] { return 1; };
    std::vector<std::string> asked;
    CDlgDataCalculator::ComputeSlot() = [&](std::string &error, zyl::EDataSet **result,
                                            const CString &expression, const CString &name,
                                            dscalclist &, int values, int active) {
        asked.push_back(std::string(expression.GetString()) + "|" + name.GetString() + "|" +
                        std::to_string(values) + "|" + std::to_string(active));
        if (asked.size() == 1) {
            error = "Error: expected a single result from expression.";
            return;
        }
        functionrec *made = fnNewFunction(&list, 109, &root, 0);
        made->SetName(name.GetString());
        *result = made;
    };
    CDlgDataCalculator dialog(&root, &list, 2, 2);
    zyl::mfc::ModalDialogScript() = [this](QDialog &shown) {
        EXPECT_FALSE(Item(shown, 1699)->isHidden());
        static_cast<zyl::CEditJUVL *>(Item(shown, 28))->setText("d1,d2");
        Click(shown, 76);
        EXPECT_EQ(messages,
                  std::vector<std::string>{"Error: expected a single result from expression."});
        EXPECT_EQ(Expression(shown), "d1,d2");
        static_cast<zyl::CEditJUVL *>(Item(shown, 28))->setText("d1+d2");
        static_cast<zyl::CEditJUVL *>(Item(shown, 2336))->setText("sum");
        Click(shown, 76);
        EXPECT_EQ(Expression(shown), "");
        EXPECT_EQ(static_cast<zyl::CEditJUVL *>(Item(shown, 2336))->text().toStdString(),
                  "new data set");
        QTreeWidgetItem *top = Tree(shown).topLevelItem(0);
        ASSERT_EQ(top->childCount(), 3);
        EXPECT_EQ(top->child(2)->text(0).toStdString(), "d3. sum");
        static_cast<QCheckBox *>(Item(shown, 1699))->setChecked(true);
        EXPECT_TRUE(fnIndexMapMode);
        Click(shown, 1);
    };
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_FALSE(fnIndexMapMode);
    EXPECT_EQ(asked, (std::vector<std::string>{"d1,d2|new data set|2|2", "d1+d2|sum|2|2"}));
}
