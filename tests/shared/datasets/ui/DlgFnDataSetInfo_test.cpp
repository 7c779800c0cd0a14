#include "shared/datasets/ui/DlgFnDataSetInfo.h"

#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItemTIN.h"
#include "source/Main/frameCurrentModule.h"
#include "source/terrain/tin/tinrecord.h"

#include "../../../support/DatasetFixtures.h"
#include "../../../support/PressOk.h"

#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <gtest/gtest.h>

namespace {

using zyl::CDlgFnDataSetInfo;

// A dataset of a TIN with one step of the given values, its stored range
// the values' range.
class DlgFnDataSetInfoTest : public ::testing::Test {
  protected:
    void TearDown() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        frameCurrentModuleHook() = nullptr;
        fnDeleteAllFunctions(&list);
        CDlgFnDataSetInfo::s_intervalCount = 20;
    }
    functionrec *Dataset(const std::string &name, const std::vector<float> &values) {
        functionrec *dataset = fnNewFunction(&list, 109, &tinItem, 0);
        dataset->SetName(name);
        yvd_test::WriteDatasetSteps(*dataset, {{0, values, {}}});
        dataset->StepAt(0)->min = *std::min_element(values.begin(), values.end());
        dataset->StepAt(0)->max = *std::max_element(values.begin(), values.end());
        return dataset;
    }
    static zyl::CSpreadSheetJUVL &Grid(QDialog &dialog, int id) {
        return *static_cast<zyl::CSpreadSheetJUVL *>(
            static_cast<CDlgFnDataSetInfo &>(dialog).GetDlgItem(id));
    }
    static zyl::CEditJUVLInt &Intervals(QDialog &dialog) {
        return *static_cast<zyl::CEditJUVLInt *>(
            static_cast<CDlgFnDataSetInfo &>(dialog).GetDlgItem(2007));
    }
    static std::vector<double> Bars(QDialog &dialog) {
        QChart *chart =
            static_cast<CDlgFnDataSetInfo &>(dialog).Histogram()->ChartControl()->chart();
        std::vector<double> bars;
        const auto *series = qobject_cast<QBarSeries *>(chart->series().value(0));
        if (series && !series->barSets().isEmpty())
            for (int i = 0; i < series->barSets().front()->count(); ++i)
                bars.push_back(series->barSets().front()->at(i));
        return bars;
    }

    tinrecord tin;
    ETreeItemTIN tinItem{&tin};
    FunctionList list;
};

} // namespace

TEST_F(DlgFnDataSetInfoTest, StatisticsOfTheActiveStep) {
    CDlgFnDataSetInfo dialog(Dataset("depth", {1, 2, 3, 4}), 1000, 4, 4);
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        EXPECT_EQ(shown.windowTitle().toStdString(), "Scalar Data Set Info");
        zyl::CSpreadSheetJUVL &step = Grid(shown, 1784);
        EXPECT_EQ(step.GetItemText(1, 1), "4");
        EXPECT_EQ(step.GetItemText(4, 1), "3.0");
        EXPECT_EQ(step.GetItemText(5, 1), "2.5");
        EXPECT_EQ(step.GetItemText(6, 1), "3.0");
        EXPECT_EQ(step.GetItemText(7, 1), "1.290994");
        EXPECT_EQ(Grid(shown, 1072).GetItemText(1, 1), "1");
        EXPECT_EQ(static_cast<CDlgFnDataSetInfo &>(shown).GetDlgItem(239)->property("text"),
                  "Edit Values...");
        EXPECT_EQ(Bars(shown).size(), 20u);
        shown.reject();
    };
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDCANCEL);
}

TEST_F(DlgFnDataSetInfoTest, TheHistogramFollowsTheIntervalsBoxAndOkKeepsItsCount) {
    CDlgFnDataSetInfo dialog(Dataset("depth", {0, 5, 10}), 1000, 3, 3);
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        Intervals(shown).SetValue(2);
        Q_EMIT Intervals(shown).editingFinished();
        EXPECT_EQ(Bars(shown), (std::vector<double>{1, 2}));
        EXPECT_TRUE(Intervals(shown).isEnabled());
        yvd_test::PressOk(shown);
    };
    ASSERT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_EQ(CDlgFnDataSetInfo::s_intervalCount, 2);
}

TEST_F(DlgFnDataSetInfoTest, OneValueGivesOneIntervalAndAnElevationNameStaysInModuleZero) {
    for (const int module : {0, 7}) {
        frameCurrentModuleHook() = [module] { return module; };
        CDlgFnDataSetInfo dialog(Dataset("elevation", {3, 3}), 1000, 2, 2);
        zyl::mfc::ModalDialogScript() = [module](QDialog &shown) {
            EXPECT_EQ(Intervals(shown).GetValue(), 1);
            EXPECT_FALSE(Intervals(shown).isEnabled());
            EXPECT_EQ(Bars(shown), (std::vector<double>{2}));
            const bool readOnly = (Grid(shown, 1072).GetItemState(0, 1) & zyl::GVIS_READONLY) != 0;
            EXPECT_EQ(readOnly, module == 0) << module;
            shown.reject();
        };
        dialog.DoModal();
    }
    EXPECT_EQ(CDlgFnDataSetInfo::s_intervalCount, 20);
}
