#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "source/display/EContourLegend.h"
#include "source/display/ui/CDlgContourLegend.h"
#include "source/display/ui/CDlgGeneralLegend.h"
#include "support/DialogScript.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace yvd_test;
using zyl::mfc::GetDlgItem;
using zyl::mfc::ModalDialogScript;

namespace {

// A general legend that draws nothing, as the soil-group legend's dialog sees it.
class PlainGeneralLegend : public EGeneralLegend {
  public:
    using EGeneralLegend::EGeneralLegend;
    void Draw() override {}
};

class LegendDialogs : public ::testing::Test {
  protected:
    ~LegendDialogs() override { ModalDialogScript() = nullptr; }

    static std::string Text(QDialog &dialog, int id) {
        QWidget *control = GetDlgItem(&dialog, id);
        if (auto *label = qobject_cast<QLabel *>(control))
            return label->text().toStdString();
        return qobject_cast<QLineEdit *>(control)->text().toStdString();
    }

    // Runs the contour legend dialog of a record named "Depth", the script
    // playing the user.
    int RunContourDialog(const std::shared_ptr<EContourLegend> &legend,
                         const std::function<void(QDialog &)> &script) {
        ModalDialogScript() = script;
        CDlgContourLegend dialog(legend);
        dialog.SetKindWord("Contour");
        dialog.SetRecordName("Depth");
        return dialog.DoModal();
    }
};

TEST_F(LegendDialogs, AnUnsetContourTitleShowsTheRecordNameAndStaysUnsetUnlessChanged) {
    struct Case {
        std::string stored;
        const char *typed; // null: left as shown
        std::string shown;
        std::string kept;
    };
    const Case cases[] = {
        {"Bad Programmer", nullptr, "Depth", "Bad Programmer"},
        {"Bad Programmer", "Water depth", "Depth", "Water depth"},
        // Typing the record's name over another title leaves the old title.
        {"Old title", "Depth", "Old title", "Old title"},
        {"Old title", nullptr, "Old title", "Old title"},
    };
    for (const Case &c : cases) {
        auto legend = std::make_shared<EContourLegend>();
        legend->visible = true;
        legend->title = c.stored;
        std::string shown;
        std::string windowTitle;
        const int result = RunContourDialog(legend, [&](QDialog &dialog) {
            windowTitle = dialog.windowTitle().toStdString();
            shown = Text(dialog, CDlgLegend::kTitleId);
            if (c.typed)
                TypeIntoDialogItem(dialog, CDlgLegend::kTitleId, c.typed);
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        EXPECT_EQ(result, zyl::mfc::IDOK);
        EXPECT_EQ(windowTitle, "Contour Legend Options");
        EXPECT_EQ(shown, c.shown) << c.stored;
        EXPECT_EQ(legend->title, c.kept) << c.stored << " / " << (c.typed ? c.typed : "");
    }
}

TEST_F(LegendDialogs, TheLocationChoiceSwitchesThePositionEditsAndTheirUnits) {
    auto legend = std::make_shared<EContourLegend>();
    legend->visible = true;
    legend->location = ELegend::TopRight;
    RunContourDialog(legend, [&](QDialog &dialog) {
        for (int id :
             {CDlgLegend::kXLocationId, CDlgLegend::kYLocationId, CDlgLegend::kZLocationId})
            EXPECT_FALSE(IsDialogItemEnabled(dialog, id)) << id;
        EXPECT_EQ(Text(dialog, CDlgLegend::kXUnitsId), "");

        auto *place = DialogItem<zyl::CComboBoxJUVL>(dialog, CDlgLegend::kLocationId);
        EXPECT_EQ(place->count(), 6);
        EXPECT_EQ(place->itemText(4).toStdString(), "Screen Location");
        place->SetCurSel(ELegend::Screen);
        EXPECT_TRUE(IsDialogItemEnabled(dialog, CDlgLegend::kXLocationId));
        EXPECT_TRUE(IsDialogItemEnabled(dialog, CDlgLegend::kYLocationId));
        EXPECT_FALSE(IsDialogItemEnabled(dialog, CDlgLegend::kZLocationId));
        EXPECT_EQ(Text(dialog, CDlgLegend::kXUnitsId), "%");
        EXPECT_EQ(Text(dialog, CDlgLegend::kYUnitsId), "%");
        EXPECT_EQ(Text(dialog, CDlgLegend::kZUnitsId), "");

        place->SetCurSel(ELegend::World);
        EXPECT_TRUE(IsDialogItemEnabled(dialog, CDlgLegend::kZLocationId));
        EXPECT_NE(Text(dialog, CDlgLegend::kXUnitsId), "%");
        EXPECT_EQ(Text(dialog, CDlgLegend::kXUnitsId), Text(dialog, CDlgLegend::kYUnitsId));

        place->SetCurSel(ELegend::Screen);
        TypeIntoDialogItem(dialog, CDlgLegend::kXLocationId, "50");
        TypeIntoDialogItem(dialog, CDlgLegend::kYLocationId, "50");
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(legend->location, ELegend::Screen);
    EXPECT_EQ(legend->xLoc, 50);
    EXPECT_EQ(legend->yLoc, 50);
}

TEST_F(LegendDialogs, DisplayOffDisablesTitlePlaceAndFont) {
    auto legend = std::make_shared<EContourLegend>();
    legend->visible = false;
    legend->sciNotes = true;
    RunContourDialog(legend, [&](QDialog &dialog) {
        for (int id : {CDlgLegend::kTitleId, CDlgLegend::kLocationId, CDlgLegend::kFontButtonId,
                       CDlgContourLegend::kSciNotesId})
            EXPECT_FALSE(IsDialogItemEnabled(dialog, id)) << id;
        ClickDialogCheckBox(dialog, CDlgLegend::kDisplayId);
        for (int id : {CDlgLegend::kTitleId, CDlgLegend::kLocationId, CDlgLegend::kFontButtonId,
                       CDlgContourLegend::kSciNotesId})
            EXPECT_TRUE(IsDialogItemEnabled(dialog, id)) << id;
        DialogItem<QCheckBox>(dialog, CDlgContourLegend::kSciNotesId)->setChecked(false);
        DialogItem<QCheckBox>(dialog, CDlgContourLegend::kEqualHeightsId)->setChecked(true);
        DialogItem<zyl::CColorButtonText>(dialog, CDlgLegend::kFontButtonId)->SetColor(0x0000FF);
        TypeIntoDialogItem(dialog, CDlgGeneralLegend::kWidthId, "30");
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(legend->visible);
    EXPECT_FALSE(legend->sciNotes);
    EXPECT_TRUE(legend->equalHeights);
    EXPECT_EQ(legend->width, 30);
    EXPECT_EQ(legend->fontcolor, (zyl::Color4{255, 0, 0, 0}));
}

TEST_F(LegendDialogs, TheGeneralLegendEditsItsTitleAndSpacingAndCancelKeepsThem) {
    auto legend = std::make_shared<PlainGeneralLegend>("Soil Legend");
    legend->title = "Soils";
    ModalDialogScript() = [&](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Legend Options");
        EXPECT_EQ(GetDlgItem(&dialog, CDlgLegend::kDisplayId), nullptr);
        EXPECT_EQ(GetDlgItem(&dialog, CDlgGeneralLegend::kWidthId), nullptr);
        EXPECT_TRUE(IsDialogItemEnabled(dialog, CDlgLegend::kTitleId));
        TypeIntoDialogItem(dialog, CDlgLegend::kTitleId, "Soil groups");
        TypeIntoDialogItem(dialog, CDlgGeneralLegend::kItemSpacingId, "35");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    dpEditGeneralLegend(legend);
    EXPECT_EQ(legend->title, "Soils");
    EXPECT_EQ(legend->itemspacing, 20);

    ModalDialogScript() = [&](QDialog &dialog) {
        TypeIntoDialogItem(dialog, CDlgLegend::kTitleId, "Soil groups");
        TypeIntoDialogItem(dialog, CDlgGeneralLegend::kItemSpacingId, "35");
        QTest::keyClick(&dialog, Qt::Key_Return);
    };
    dpEditGeneralLegend(legend);
    EXPECT_EQ(legend->title, "Soil groups");
    EXPECT_EQ(legend->itemspacing, 35);
}

} // namespace
