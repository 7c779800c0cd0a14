#include "shared/printing/ui/PshPrint.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "shared/printing/ui/DlgPrintSetup1.h"
#include "shared/printing/ui/DlgPrintSetup2.h"
#include "shared/printing/ui/DlgPrintSetup3.h"
#include "shared/printing/ui/PrintSettings.h"
#include "shared/printing/ui/PrinterPaperLists.h"

#include <QApplication>
#include <QFocusEvent>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using namespace zyl::zyl_printing;

// A Letter page on the PDF printer with unprintable edges of 0.25 inch, an
// 800 x 600 picture of a view 1000 world units wide and 1 inch margins.
class PageSetupSheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PrintSettings &settings = GetPrintSettings();
        settings = PrintSettings{};
        settings.printerName = kPdfPrinterName;
        settings.pageLayout =
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                        QMarginsF(72, 72, 72, 72), QPageLayout::Point, QMarginsF(18, 18, 18, 18));
        settings.pictureWidth = 800;
        settings.pictureHeight = 600;
        settings.viewMax[0] = 1000;
        zyl::mfc::MessageBoxFunctionSlot() = [](zyl::mfc::MessageBoxRequest &) { return 1; };
    }
    void TearDown() override {
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        PrinterPaperListsFunctionSlot() = ReadQtPrinterPaperLists;
        GetPrintSettings() = PrintSettings{};
    }

    static zyl::CEditJUVLFloat &Edit(QWidget &page, int id) {
        return *static_cast<zyl::CEditJUVLFloat *>(
            static_cast<zyl::CDialogJUVL &>(page).GetDlgItem(id));
    }
    // Types a value into a box and leaves it, as the user would.
    static void Type(zyl::CEditJUVLFloat &edit, const char *text) {
        QFocusEvent focusIn(QEvent::FocusIn);
        QApplication::sendEvent(&edit, &focusIn);
        edit.setText(text);
        Q_EMIT edit.editingFinished();
    }
};

TEST_F(PageSetupSheetTest, MarginsStayInsideThePrintableRange) {
    CPshPrint sheet("Page Setup", 0);
    sheet.show();
    PrintSettings &settings = GetPrintSettings();
    EXPECT_DOUBLE_EQ(settings.paperWidth, 8.5);
    const struct {
        int id;
        const char *text;
        double *margin;
        double expected;
    } cases[] = {
        {1042, "20", &settings.topMargin, 10.5}, // 11 - 2 x 0.25
        {1042, "0", &settings.topMargin, 0.25},
        {1042, "1", &settings.topMargin, 1},
        {1044, "20", &settings.bottomMargin, 10}, // 11 - top
        {1046, "0.1", &settings.leftMargin, 0.25},
        {1048, "9", &settings.rightMargin, 7.5}, // 8.5 - left of 1
    };
    for (const auto &c : cases) {
        if (c.id == 1048)
            Type(Edit(sheet.MarginsPage(), 1046), "1");
        Type(Edit(sheet.MarginsPage(), c.id), c.text);
        EXPECT_DOUBLE_EQ(*c.margin, c.expected) << c.id << " " << c.text;
    }
    sheet.reject();
}

TEST_F(PageSetupSheetTest, MapScaleIsHeldBetweenTheFittingScaleAndAHundredTimesIt) {
    CPshPrint sheet("Page Setup", 0);
    sheet.show();
    ASSERT_TRUE(sheet.SetActivePage(2));
    zyl::CEditJUVLFloat &scale = Edit(sheet.OptionsPage(), 13);
    Type(scale, "10");
    EXPECT_NEAR(GetPrintSettings().mapScale, 1000 / 7.25, 1e-9);
    EXPECT_EQ(scale.text(), "137.93");
    Type(scale, "20000");
    EXPECT_NEAR(GetPrintSettings().mapScale, 100000 / 7.25, 1e-9);
    EXPECT_EQ(scale.text(), "13793.10");
    // The right margin moves so that the picture shows that scale.
    EXPECT_NEAR(GetPrintSettings().rightMargin, 8.5 - 1000 / (100000 / 7.25) - 1, 1e-9);
    sheet.reject();
}

TEST_F(PageSetupSheetTest, UnitsConvertEveryLengthBothWays) {
    CPshPrint sheet("Page Setup", 0);
    sheet.show();
    ASSERT_TRUE(sheet.SetActivePage(2));
    const PrintSettings before = GetPrintSettings();
    auto *centimetres = static_cast<QRadioButton *>(sheet.OptionsPage().GetDlgItem(17589));
    auto *inches = static_cast<QRadioButton *>(sheet.OptionsPage().GetDlgItem(17588));
    centimetres->click();
    const PrintSettings &settings = GetPrintSettings();
    EXPECT_EQ(settings.units, 1);
    EXPECT_NEAR(settings.paperWidth, 21.59, 1e-9);
    EXPECT_NEAR(settings.topMargin, 2.54, 1e-9);
    EXPECT_NEAR(settings.mapScale, before.mapScale / 2.54, 1e-9);
    inches->click();
    EXPECT_EQ(settings.units, 0);
    for (const auto member :
         {&PrintSettings::paperWidth, &PrintSettings::paperHeight, &PrintSettings::topMargin,
          &PrintSettings::bottomMargin, &PrintSettings::leftMargin, &PrintSettings::rightMargin,
          &PrintSettings::mapScale, &PrintSettings::xScale})
        EXPECT_NEAR(settings.*member, before.*member, 1e-9);
    sheet.reject();
}

TEST_F(PageSetupSheetTest, PapersAreListedByteWise) {
    PrinterPaperListsFunctionSlot() = [](const std::string &) {
        PrinterPaperLists lists;
        const int a4 = QPageSize::A4;
        lists.papers = {{"a4", a4, 8.27, 11.69},
                        {"Letter", QPageSize::Letter, 8.5, 11},
                        {"A4", a4, 8.27, 11.69}};
        return lists;
    };
    CPshPrint sheet("Page Setup", 0);
    sheet.show();
    ASSERT_TRUE(sheet.SetActivePage(1));
    auto *papers = static_cast<zyl::CComboBoxJUVL *>(sheet.PaperPage().GetDlgItem(1015));
    ASSERT_EQ(papers->count(), 3);
    EXPECT_EQ(papers->itemText(0), "A4");
    EXPECT_EQ(papers->itemText(1), "Letter");
    EXPECT_EQ(papers->itemText(2), "a4");
    // The printer's own paper is selected.
    EXPECT_EQ(papers->currentIndex(), 1);
    sheet.reject();
}

TEST_F(PageSetupSheetTest, CancelRestoresWhatEveryPageChanged) {
    const PrintSettings before = [] {
        CPshPrint reader("Page Setup", 0);
        return GetPrintSettings();
    }();
    CPshPrint sheet("Page Setup", 0);
    sheet.show();
    Type(Edit(sheet.MarginsPage(), 1042), "2");
    ASSERT_TRUE(sheet.SetActivePage(1));
    static_cast<QRadioButton *>(sheet.PaperPage().GetDlgItem(1033))->click();
    ASSERT_TRUE(sheet.SetActivePage(2));
    static_cast<QRadioButton *>(sheet.OptionsPage().GetDlgItem(17589))->click();
    ASSERT_NE(GetPrintSettings().units, before.units);
    sheet.reject();
    const PrintSettings &after = GetPrintSettings();
    EXPECT_EQ(after.units, before.units);
    EXPECT_DOUBLE_EQ(after.topMargin, before.topMargin);
    EXPECT_DOUBLE_EQ(after.paperWidth, before.paperWidth);
    EXPECT_DOUBLE_EQ(after.paperHeight, before.paperHeight);
    EXPECT_DOUBLE_EQ(after.xScale, before.xScale);
}

} // namespace
