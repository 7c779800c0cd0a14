#include "Shared1/latlon/ui/LdCDlgCurrentProjection.h"

#include "Shared1/latlon/LaProjectionFiles.h"
#include "Shared1/latlon/ui/LdCDlgProjection.h"

#include "ProjectionDialogTest.h"
#include "support/PressOk.h"

#include <gtest/gtest.h>

namespace {

using yvd_test::ChooseEntry;
using zyl::LdCDlgCurrentProjection;

constexpr int kVertUnitsList = 18327;
constexpr int kMeters = 2;
const std::string kUnitsQuestion = "Your horizontal and vertical units are inconsistent. Continue?";

using DisplayProjectionDialogTest = yvd_test::ProjectionDialogTest;

TEST_F(DisplayProjectionDialogTest, NoKeepsTheDialogOpenAndTheNextOkClosesWithoutAsking) {
    LdCDlgCurrentProjection dialog(true, true, nullptr);
    *dialog.Page().m_CoordinateSystem = zyl::csSPCS();
    answer = zyl::mfc::IDNO;
    zyl::mfc::ModalDialogScript() = [this](QDialog &a_dialog) {
        auto &shown = static_cast<LdCDlgCurrentProjection &>(a_dialog);
        ChooseEntry(shown.Page(), kVertUnitsList, kMeters);
        yvd_test::PressOk(shown);
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(std::vector<std::string>{kUnitsQuestion}, messages);
        yvd_test::PressOk(shown);
    };
    ASSERT_EQ(zyl::mfc::IDOK, dialog.DoModal());
    EXPECT_EQ(1u, messages.size());
    EXPECT_EQ(GM_PRJ_UNIT_METERS, dialog.Page().m_CoordinateSystem->VertUnits());
    EXPECT_EQ("Display Projection", dialog.windowTitle().toStdString());
}

TEST_F(DisplayProjectionDialogTest, UnitsThatCannotDisagreeAreNotQuestioned) {
    zyl::LaCoordinateSystem noUnits;
    zyl::LaCoordinateSystem feetWithMeters = zyl::csSPCS();
    feetWithMeters.SetVertUnits(GM_PRJ_UNIT_METERS);
    struct Case {
        const char *what;
        zyl::LaCoordinateSystem system;
        bool touch;
    };
    const Case cases[] = {
        {"geographic", zyl::csGeo(), true},
        {"local without units", noUnits, true},
        {"untouched", feetWithMeters, false},
    };
    for (const Case &c : cases) {
        LdCDlgCurrentProjection dialog(true, true, nullptr);
        *dialog.Page().m_CoordinateSystem = c.system;
        zyl::mfc::ModalDialogScript() = [&c](QDialog &a_dialog) {
            auto &shown = static_cast<LdCDlgCurrentProjection &>(a_dialog);
            if (c.touch)
                ChooseEntry(shown.Page(), kVertUnitsList, 0);
            yvd_test::PressOk(shown);
        };
        EXPECT_EQ(zyl::mfc::IDOK, dialog.DoModal()) << c.what;
        EXPECT_TRUE(messages.empty()) << c.what;
    }
}

} // namespace
