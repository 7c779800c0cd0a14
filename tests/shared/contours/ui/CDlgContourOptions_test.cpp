#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/grid/GridTypes.h"
#include "Shared1/mfc/spreadsheet/ColType.h"
#include "Shared1/mfc/spreadsheet/GridCellFltCtrl.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "shared/contours/cnContourIntervals.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/ui/CDlgContLabelOptions.h"
#include "shared/contours/ui/CDlgContPopValues.h"
#include "shared/contours/ui/CDlgContourBold.h"
#include "shared/contours/ui/CDlgContourOptions.h"
#include "shared/palette/ui/CDlgColorOptions.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/ui/CDlgContourLegend.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace yvd_test;
using zyl::mfc::ModalDialogScript;
using Dlg = CDlgContourOptions;

namespace {

class ContourOptionsDialog : public ::testing::Test {
  protected:
    ContourOptionsDialog() {
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return zyl::mfc::IDOK;
        };
        options.name = "Depth";
        options.title = "Depth Contour Options";
        options.datamin = 0;
        options.datamax = 100;
    }
    ~ContourOptionsDialog() override {
        ModalDialogScript() = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        dpClearDisplayFlags();
    }

    // Runs the dialog on the record, the script playing the user in the
    // contour dialog and `nested` in the dialogs it opens.
    int Run(const std::function<void(QDialog &)> &script, bool restricted = false,
            const std::function<void(QDialog &)> &nested = nullptr) {
        QDialog *outer = nullptr;
        ModalDialogScript() = [&](QDialog &dialog) {
            if (!outer) {
                outer = &dialog;
                script(dialog);
            } else if (nested) {
                nested(dialog);
            }
        };
        // As the callers do, the values are refreshed before the dialog runs.
        cnUpdateContourIntervals(&options);
        return cnEditContourOptions(options, restricted);
    }

    static zyl::CSpreadSheetJUVL &Table(QDialog &dialog) {
        return *DialogItem<zyl::CSpreadSheetJUVL>(dialog, Dlg::kTableId);
    }
    static std::optional<double> Cell(QDialog &dialog, int row, int col) {
        auto *cell = dynamic_cast<zyl::CGridCellFltCtrl *>(Table(dialog).GetCell(row, col));
        return cell ? cell->GetValue(false) : std::nullopt;
    }
    static double Box(QDialog &dialog, int id) {
        return DialogItem<zyl::CEditJUVLFloat>(dialog, id)->GetValue();
    }
    static void Choose(QDialog &dialog, int comboId, int index) {
        auto *combo = DialogItem<zyl::CComboBoxJUVL>(dialog, comboId);
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    static void EnterValue(QDialog &dialog, int row, int col, const char *text) {
        zyl::CGridItem item;
        item.row = row;
        item.col = col;
        item.text = text;
        static_cast<Dlg &>(dialog).OnGridNotify(Dlg::kTableId, zyl::gridnotify::EndEdit, row, col,
                                                &item);
    }
    static void Press(QDialog &dialog, int id) { DialogItem<QAbstractButton>(dialog, id)->click(); }

    cnContourOptions options;
    std::vector<std::string> messages;
};

} // namespace

TEST_F(ContourOptionsDialog, AnUnsetRangeShowsTheDataRangeAndTheTitleIsTheRecords) {
    options.specifyrange = true;
    const int result = Run([&](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Depth Contour Options");
        EXPECT_DOUBLE_EQ(Box(dialog, Dlg::kRangeMinId), 0);
        EXPECT_DOUBLE_EQ(Box(dialog, Dlg::kRangeMaxId), 100);
        EXPECT_DOUBLE_EQ(Box(dialog, Dlg::kDataMaxId), 100);
        EXPECT_TRUE(IsDialogItemEnabled(dialog, Dlg::kRangeMinId));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(result, zyl::mfc::IDCANCEL);
    EXPECT_EQ(options.rangemin, -999999.0) << "Cancel leaves the record";
}

TEST_F(ContourOptionsDialog, SwitchingToASpecifiedIntervalShowsTheStepOfTheFirstTwoValues) {
    options.numinterval = 5;
    Run([&](QDialog &dialog) {
        const double first = Cell(dialog, 1, 1).value();
        const double second = Cell(dialog, 2, 1).value();
        EXPECT_GT(second, first);
        EXPECT_FALSE(DialogItem<QWidget>(dialog, Dlg::kIntervalId)->isVisibleTo(&dialog));
        Choose(dialog, Dlg::kIntervalTypeId, 1);
        EXPECT_TRUE(DialogItem<QWidget>(dialog, Dlg::kIntervalId)->isVisibleTo(&dialog));
        EXPECT_FALSE(DialogItem<QWidget>(dialog, Dlg::kCountId)->isVisibleTo(&dialog));
        EXPECT_DOUBLE_EQ(Box(dialog, Dlg::kIntervalId), second - first);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

TEST_F(ContourOptionsDialog, DeletingTheSecondAndThirdOfFiveBandsSwitchesToSpecifiedValues) {
    options.contourmethod = 1;
    options.numinterval = 5;
    std::vector<double> kept;
    const int result = Run([&](QDialog &dialog) {
        ASSERT_EQ(Table(dialog).GetRowCount(), 6);
        EXPECT_EQ(Table(dialog).GetItemText(0, 1), "Start Value");
        kept = {Cell(dialog, 1, 1).value(), Cell(dialog, 1, 2).value(), Cell(dialog, 4, 2).value(),
                Cell(dialog, 5, 2).value()};
        Table(dialog).SetSelectedRange(2, 1, 3, 2);
        static_cast<Dlg &>(dialog).DeleteSelectedRows();
        ASSERT_EQ(Table(dialog).GetRowCount(), 4);
        EXPECT_EQ(Cell(dialog, 2, 1), kept[1]) << "the second row starts at the first's end";
        EXPECT_EQ(Table(dialog).GetItemText(3, 0), "3");
        EXPECT_EQ(DialogItem<zyl::CComboBoxJUVL>(dialog, Dlg::kIntervalTypeId)->currentIndex(), 2);
        EXPECT_EQ(DialogItem<zyl::CEditJUVLInt>(dialog, Dlg::kCountId)->GetValue(), 3);
        EXPECT_TRUE(Table(dialog).GetCell(2, 1)->IsReadOnly());
        EXPECT_FALSE(Table(dialog).GetCell(1, 2)->IsReadOnly());
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(result, zyl::mfc::IDOK);
    EXPECT_EQ(options.intervaltype, 2);
    EXPECT_EQ(options.values, kept);
    EXPECT_EQ(options.numinterval, 3);
    EXPECT_EQ(options.colors.size(), 3u);
    EXPECT_EQ(options.name, "Depth") << "the copy back keeps the caller's name";
}

TEST_F(ContourOptionsDialog, AValueBelowTheRowsAboveLowersThem) {
    options.intervaltype = 2;
    options.values = {0, 10, 20, 30, 40};
    Run([&](QDialog &dialog) {
        EXPECT_FALSE(Table(dialog).GetCell(4, 1)->IsReadOnly());
        EnterValue(dialog, 4, 1, "5");
        EXPECT_EQ(Cell(dialog, 2, 1), 5);
        EXPECT_EQ(Cell(dialog, 3, 1), 5);
        EXPECT_EQ(Cell(dialog, 1, 1), 0);
        EXPECT_EQ(Cell(dialog, 5, 1), 40);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(options.values, (std::vector<double>{0, 5, 5, 5, 40}));
}

TEST_F(ContourOptionsDialog, RecheckingSpecifyARangeTakesTheFirstAndLastBandValues) {
    options.contourmethod = 2;
    options.intervaltype = 2;
    options.values = {2, 4, 8};
    options.specifyrange = true;
    options.rangemin = 1;
    options.rangemax = 9;
    Run([&](QDialog &dialog) {
        EXPECT_DOUBLE_EQ(Box(dialog, Dlg::kRangeMinId), 2);
        TypeIntoDialogItem(dialog, Dlg::kRangeMinId, "1");
        ClickDialogCheckBox(dialog, Dlg::kSpecifyRangeId);
        EXPECT_FALSE(IsDialogItemEnabled(dialog, Dlg::kRangeMinId));
        ClickDialogCheckBox(dialog, Dlg::kSpecifyRangeId);
        EXPECT_TRUE(IsDialogItemEnabled(dialog, Dlg::kRangeMaxId));
        EXPECT_DOUBLE_EQ(Box(dialog, Dlg::kRangeMinId), 1) << "the limit moved the first value";
        EXPECT_DOUBLE_EQ(Box(dialog, Dlg::kRangeMaxId), 8);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

TEST_F(ContourOptionsDialog, ARangeMinimumAboveTheMaximumIsRefused) {
    options.contourmethod = 1;
    options.intervaltype = 2;
    options.values = {10, 20, 30};
    options.specifyrange = true;
    options.rangemin = 10;
    options.rangemax = 30;
    Run([&](QDialog &dialog) {
        TypeIntoDialogItem(dialog, Dlg::kRangeMinId, "50");
        DialogItem<QWidget>(dialog, Dlg::kRangeMaxId)->setFocus();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0],
                  "Maximum value of range must be greater than minimum value of range.");
        EXPECT_DOUBLE_EQ(Box(dialog, Dlg::kRangeMinId), 10);
        TypeIntoDialogItem(dialog, Dlg::kRangeMaxId, "25");
        DialogItem<QWidget>(dialog, Dlg::kRangeMinId)->setFocus();
        EXPECT_EQ(Cell(dialog, 2, 2), 25) << "the last end becomes the new maximum";
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(options.values, (std::vector<double>{10, 20, 25}));
    EXPECT_EQ(options.rangemax, 25);
}

TEST_F(ContourOptionsDialog, TheMethodSwitchesLineControlsAndAFillGetsARampOfItsColour) {
    options.ramptype = 0;
    Run([&](QDialog &dialog) {
        auto visible = [&](int id) {
            return DialogItem<QWidget>(dialog, id)->isVisibleTo(&dialog);
        };
        EXPECT_TRUE(visible(Dlg::kThicknessId));
        EXPECT_FALSE(visible(Dlg::kLineColorId));
        EXPECT_FALSE(IsDialogItemEnabled(dialog, Dlg::kTransparencyId));
        const int lines = Table(dialog).GetRowCount();
        Choose(dialog, Dlg::kMethodId, 2);
        EXPECT_FALSE(visible(Dlg::kThicknessId));
        EXPECT_TRUE(visible(Dlg::kLineColorId));
        EXPECT_TRUE(IsDialogItemEnabled(dialog, Dlg::kTransparencyId));
        EXPECT_TRUE(IsDialogItemEnabled(dialog, Dlg::kBoldOptionsId));
        EXPECT_EQ(Table(dialog).GetRowCount(), lines) << "bands keep the count";
        Choose(dialog, Dlg::kMethodId, 1);
        EXPECT_FALSE(IsDialogItemEnabled(dialog, Dlg::kBoldOptionsId));
        TypeIntoDialogItem(dialog, Dlg::kTransparencyId, "40");
        DialogItem<QWidget>(dialog, Dlg::kCountId)->setFocus();
        EXPECT_EQ(DialogItem<QSlider>(dialog, Dlg::kTransparencySliderId)->value(), 40);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(options.contourmethod, 1);
    EXPECT_EQ(options.ramptype, 1);
    EXPECT_EQ(options.rampmax, 1.0);
    EXPECT_EQ(options.transparency, 40);
    EXPECT_EQ(options.values.size(), std::size_t(options.numinterval) + 1);
}

TEST_F(ContourOptionsDialog, RestrictedModeLocksTheMethodAndTheValues) {
    options.intervaltype = 2;
    options.values = {1, 2, 3};
    Run(
        [&](QDialog &dialog) {
            EXPECT_FALSE(IsDialogItemEnabled(dialog, Dlg::kMethodId));
            EXPECT_FALSE(IsDialogItemEnabled(dialog, Dlg::kIntervalTypeId));
            EXPECT_FALSE(IsDialogItemEnabled(dialog, Dlg::kPopulateValuesId));
            EXPECT_FALSE(DialogItem<QWidget>(dialog, Dlg::kCountId)->isVisibleTo(&dialog));
            EXPECT_TRUE(IsDialogItemEnabled(dialog, Dlg::kTransparencyId));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        },
        true);
}

TEST_F(ContourOptionsDialog, TheColourColumnFollowsTheRampOrTheUsersColours) {
    options.numinterval = 4;
    Run(
        [&](QDialog &dialog) {
            zyl::CSpreadSheetJUVL &table = Table(dialog);
            EXPECT_EQ(table.GetColumnKind(3), zyl::COLTYPE_COLR);
            EXPECT_TRUE(table.GetCell(1, 3)->IsReadOnly());
            const zyl::GridColour firstRamp = table.GetItemBkColour(1, 3);
            // The hue ramp from 0 starts at red.
            EXPECT_EQ(firstRamp, zyl::GridRgb(255, 0, 0));
            Press(dialog, Dlg::kColorRampId);
            EXPECT_EQ(table.GetItemBkColour(1, 3), zyl::GridRgb(0, 0, 255))
                << "the hue ramp now starts at 240 degrees";

            Choose(dialog, Dlg::kColorTypeId, 1);
            EXPECT_EQ(table.GetColumnKind(3), zyl::COLTYPE_COL);
            EXPECT_TRUE(IsDialogItemEnabled(dialog, Dlg::kPopulateColorsId));
            EXPECT_FALSE(IsDialogItemEnabled(dialog, Dlg::kColorRampId));
            EXPECT_EQ(zyl::GridColour(table.GetItemData(1, 3)), zyl::GridRgb(0, 0, 255));
            table.SetItemData(2, 3, std::intptr_t(zyl::GridRgb(1, 2, 3)));
            QTest::keyClick(&dialog, Qt::Key_Return);
        },
        false,
        [&](QDialog &colourDialog) {
            EXPECT_EQ(colourDialog.windowTitle().toStdString(), "Color Options");
            EXPECT_TRUE(IsDialogItemEnabled(colourDialog, zyl::CDlgColorOptions::kSolidId))
                << "lines may have one colour";
            EXPECT_TRUE(
                DialogItem<QRadioButton>(colourDialog, zyl::CDlgColorOptions::kHueId)->isChecked());
            TypeIntoDialogItem(colourDialog, zyl::CDlgColorOptions::kRampStartId, "240");
            TypeIntoDialogItem(colourDialog, zyl::CDlgColorOptions::kRampEndId, "0");
            QTest::keyClick(&colourDialog, Qt::Key_Return);
        });
    EXPECT_EQ(options.colortype, 1);
    EXPECT_EQ(options.rampmin, 240);
    ASSERT_EQ(options.colors.size(), 4u);
    EXPECT_EQ(options.colors[1], (std::array<unsigned char, 3>{1, 2, 3}));
}

TEST_F(ContourOptionsDialog, OkMarksTheContoursAndLegendsForRebuilding) {
    dpClearDisplayFlags();
    Run([&](QDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_FALSE(dpGetDisplayFlag(14));
    Run([&](QDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    for (int flag : {14, 84, 48, 87})
        EXPECT_TRUE(dpGetDisplayFlag(flag)) << flag;
    EXPECT_FALSE(dpGetDisplayFlag(50)) << "no 2-D grid";
}

TEST_F(ContourOptionsDialog, PopulatingByIntervalsSpecifiesTheRangeAndBoldingIsTakenOver) {
    options.intervaltype = 2;
    options.values = {1, 2, 3};
    Run(
        [&](QDialog &dialog) {
            EXPECT_TRUE(IsDialogItemEnabled(dialog, Dlg::kPopulateValuesId));
            Press(dialog, Dlg::kPopulateValuesId);
            EXPECT_TRUE(DialogItem<QAbstractButton>(dialog, Dlg::kSpecifyRangeId)->isChecked());
            EXPECT_DOUBLE_EQ(Box(dialog, Dlg::kRangeMinId), 10);
            EXPECT_DOUBLE_EQ(Box(dialog, Dlg::kRangeMaxId), 50);
            EXPECT_EQ(Table(dialog).GetRowCount() - 1,
                      DialogItem<zyl::CEditJUVLInt>(dialog, Dlg::kCountId)->GetValue());
            EXPECT_GE(Cell(dialog, 1, 1).value(), 10);
            Press(dialog, Dlg::kBoldOptionsId);
            QTest::keyClick(&dialog, Qt::Key_Return);
        },
        false,
        [&](QDialog &nested) {
            if (nested.windowTitle() == "Value Population Method") {
                EXPECT_EQ(
                    DialogItem<zyl::CEditJUVLInt>(nested, CDlgContPopValues::kCountId)->GetValue(),
                    3);
                EXPECT_DOUBLE_EQ(
                    DialogItem<zyl::CEditJUVLFloat>(nested, CDlgContPopValues::kMaximumId)
                        ->GetValue(),
                    100)
                    << "the data range while no range is specified";
                TypeIntoDialogItem(nested, CDlgContPopValues::kCountId, "4");
                TypeIntoDialogItem(nested, CDlgContPopValues::kMinimumId, "10");
                TypeIntoDialogItem(nested, CDlgContPopValues::kMaximumId, "50");
            } else {
                ClickDialogCheckBox(nested, CDlgContourBold::kBoldId);
                TypeIntoDialogItem(nested, CDlgContourBold::kEveryId, "3");
            }
            QTest::keyClick(&nested, Qt::Key_Return);
        });
    EXPECT_TRUE(options.specifyrange);
    EXPECT_EQ(options.rangemin, 10);
    EXPECT_EQ(options.rangemax, 50);
    EXPECT_EQ(options.values.size(), std::size_t(options.numinterval));
    EXPECT_GE(options.values.front(), 10);
    EXPECT_LE(options.values.back(), 50);
    EXPECT_TRUE(options.bold);
    EXPECT_EQ(options.boldevery, 3);
}

TEST_F(ContourOptionsDialog, ACountOfOneMoreRowRepeatsTheLastValue) {
    options.intervaltype = 2;
    options.values = {1, 2, 3};
    Run([&](QDialog &dialog) {
        TypeIntoDialogItem(dialog, Dlg::kCountId, "4");
        DialogItem<QWidget>(dialog, Dlg::kThicknessId)->setFocus();
        ASSERT_EQ(Table(dialog).GetRowCount(), 5);
        EXPECT_EQ(Cell(dialog, 4, 1), 3);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(options.values, (std::vector<double>{1, 2, 3, 3}));
    EXPECT_EQ(options.numinterval, 4);
}

TEST_F(ContourOptionsDialog, PopulatingColoursStartsFromTheLineColourAndRebuildsTheColumn) {
    options.contourmethod = 1;
    options.colortype = 1;
    options.numinterval = 3;
    options.ramptype = 0;
    options.contoursatt.color = zyl::Color4{200, 0, 0, 0};
    Run(
        [&](QDialog &dialog) {
            EXPECT_EQ(Table(dialog).GetColumnKind(3), zyl::COLTYPE_COL);
            Press(dialog, Dlg::kPopulateColorsId);
            QTest::keyClick(&dialog, Qt::Key_Return);
        },
        false,
        [&](QDialog &colourDialog) {
            using zyl::CDlgColorOptions;
            EXPECT_FALSE(IsDialogItemEnabled(colourDialog, CDlgColorOptions::kSolidId))
                << "a plain fill offers no single colour";
            EXPECT_TRUE(DialogItem<QRadioButton>(colourDialog, CDlgColorOptions::kIntensityId)
                            ->isChecked());
            DialogItem<QRadioButton>(colourDialog, CDlgColorOptions::kHueId)->click();
            DialogItem<QRadioButton>(colourDialog, CDlgColorOptions::kIntensityId)->click();
            EXPECT_DOUBLE_EQ(
                DialogItem<zyl::CEditJUVLFloat>(colourDialog, CDlgColorOptions::kRampEndId)
                    ->GetValue(),
                1.0);
            QTest::keyClick(&colourDialog, Qt::Key_Return);
        });
    EXPECT_EQ(options.ramptype, 1);
    EXPECT_EQ(options.color, (std::array<unsigned char, 3>{200, 0, 0}));
    ASSERT_EQ(options.colors.size(), 3u);
    EXPECT_NE(options.colors[0], options.colors[2]) << "intensities of the line colour";
}

TEST_F(ContourOptionsDialog, TheLegendAndLabelOptionsEditTheCopyKeptUntilOk) {
    const auto script = [&](bool accept) {
        return [accept](QDialog &dialog) {
            Press(dialog, Dlg::kLegendId);
            Press(dialog, Dlg::kLabelOptionsId);
            QTest::keyClick(&dialog, accept ? Qt::Key_Return : Qt::Key_Escape);
        };
    };
    const auto legendScript = [](QDialog &nested) {
        if (auto *labels = dynamic_cast<CDlgContLabelOptions *>(&nested)) {
            EXPECT_EQ(labels->m_options.labelatt.type, zyl::TEXT_ATT);
            // Contour options start with automatic labels off.
            ClickDialogCheckBox(nested, CDlgContLabelOptions::kLabelEveryId);
            TypeIntoDialogItem(nested, CDlgContLabelOptions::kEveryId, "4");
        } else {
            EXPECT_EQ(nested.windowTitle().toStdString(), "Contour Legend Options");
            DialogItem<QAbstractButton>(nested, CDlgContourLegend::kEqualHeightsId)
                ->setChecked(true);
        }
        QTest::keyClick(&nested, Qt::Key_Return);
    };
    Run(script(false), false, legendScript);
    EXPECT_FALSE(options.legend.equalHeights) << "Cancel keeps the caller's legend";
    EXPECT_EQ(options.contourlabelopts.LBEvery, 1);
    Run(script(true), false, legendScript);
    EXPECT_TRUE(options.legend.equalHeights);
    EXPECT_EQ(options.contourlabelopts.LBEvery, 4);
}
