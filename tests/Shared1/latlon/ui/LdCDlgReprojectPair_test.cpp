#include "Shared1/latlon/ui/LdCDlgReprojectPair.h"

#include "Shared1/latlon/LaProjectionFiles.h"
#include "Shared1/latlon/ui/LdCDlgProjection.h"

#include "ProjectionDialogTest.h"
#include "support/PressOk.h"
#include "support/ProjectionRecords.h"

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using yvd_test::Item;
using zyl::LdCDlgReprojectPair;

constexpr int kGlobalRadio = 18302;

using ReprojectDialogTest = yvd_test::ProjectionDialogTest;

TEST_F(ReprojectDialogTest, LocalAgainstGlobalIsRefusedWithEachDialogsText) {
    struct Case {
        std::function<std::unique_ptr<LdCDlgReprojectPair>()> make;
        const char *caption;
        const char *refusal;
    };
    const Case cases[] = {
        {[] { return std::make_unique<zyl::LdCDlgReprojectCurrent>(nullptr); }, "Reproject Current",
         "You cannot convert between local and global projections"},
        {[] { return std::make_unique<zyl::LdCDlgReprojectObject>(nullptr); }, "Reproject Object",
         "You cannot convert between local and global projections."},
    };
    for (const Case &c : cases) {
        messages.clear();
        std::unique_ptr<LdCDlgReprojectPair> dialog = c.make();
        dialog->LeftPage().m_CoordinateSystem->SetLocal(GM_PRJ_UNIT_METERS);
        *dialog->RightPage().m_CoordinateSystem = zyl::csUTM();
        zyl::mfc::ModalDialogScript() = [](QDialog &a_dialog) {
            yvd_test::PressOk(a_dialog);
            EXPECT_TRUE(a_dialog.isVisible());
        };
        EXPECT_EQ(zyl::mfc::IDCANCEL, dialog->DoModal());
        EXPECT_EQ(std::vector<std::string>{c.refusal}, messages);
        EXPECT_EQ(c.caption, dialog->windowTitle().toStdString());
    }
}

TEST_F(ReprojectDialogTest, OnlyTheSetBoxUnlocksTheGuardedPage) {
    zyl::LdCDlgReprojectCurrent current(nullptr);
    zyl::LdCDlgReprojectObject object(nullptr);
    struct Case {
        LdCDlgReprojectPair &dialog;
        zyl::LdCDlgProjection &guarded;
        zyl::LdCDlgProjection &open;
        int setBox;
    };
    const Case cases[] = {{current, current.LeftPage(), current.RightPage(), 18328},
                          {object, object.RightPage(), object.LeftPage(), 18330}};
    for (const Case &c : cases) {
        zyl::mfc::ModalDialogScript() = [&c](QDialog &) {
            const auto globalRadio = [](zyl::LdCDlgProjection &a_page) {
                return Item<QRadioButton>(a_page, kGlobalRadio)->isEnabled();
            };
            EXPECT_FALSE(globalRadio(c.guarded));
            EXPECT_TRUE(globalRadio(c.open));
            Item<QCheckBox>(c.dialog, c.setBox)->click();
            EXPECT_TRUE(globalRadio(c.guarded));
            Item<QCheckBox>(c.dialog, c.setBox)->click();
            EXPECT_FALSE(globalRadio(c.guarded));
        };
        c.dialog.DoModal();
    }
}

TEST_F(ReprojectDialogTest, OkOpensTheChooserForAGlobalPageWithoutProjection) {
    zyl::LdCDlgReprojectObject dialog(nullptr);
    *dialog.LeftPage().m_CoordinateSystem = zyl::csGeo();
    chooserAnswer = yvd_test::kUtm12;
    zyl::mfc::ModalDialogScript() = [](QDialog &a_dialog) {
        auto &shown = static_cast<zyl::LdCDlgReprojectObject &>(a_dialog);
        Item<QRadioButton>(shown.RightPage(), kGlobalRadio)->setChecked(true);
        yvd_test::PressOk(shown);
    };
    ASSERT_EQ(zyl::mfc::IDOK, dialog.DoModal());
    EXPECT_EQ(1u, chooserInitials.size());
    EXPECT_EQ(GM_PRJ_UTM, dialog.RightPage().GetProjection().mProjSys);
    EXPECT_TRUE(dialog.RightPage().m_CoordinateSystem->IsGlobalProjection());
    EXPECT_TRUE(messages.empty());
}

} // namespace
