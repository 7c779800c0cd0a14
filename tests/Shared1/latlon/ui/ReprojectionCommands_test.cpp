#include "Shared1/latlon/ui/ReprojectionCommands.h"

#include "Shared1/latlon/LaProjectionFiles.h"
#include "Shared1/latlon/ui/LdCDlgCurrentProjection.h"
#include "Shared1/latlon/ui/LdCDlgProjection.h"
#include "Shared1/latlon/ui/LdCDlgReprojectPair.h"
#include "Shared1/latlon/ui/LdCDlgReprojectSinglePoint.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "shared/arcgis/giLayerProjections.h"

#include "ProjectionDialogTest.h"
#include "support/PressOk.h"
#include "support/ProjectionRecords.h"

#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using yvd_test::Item;

class ReprojectionCommandsTest : public yvd_test::ProjectionDialogTest {
  protected:
    void TearDown() override {
        giGetLayerProjectionProvider() = {};
        LaGetLatlon().ConvertToSystem() = zyl::LaCoordinateSystem();
        LaGetLatlon().ConvertFromSystem() = zyl::LaCoordinateSystem();
        ProjectionDialogTest::TearDown();
    }

    // The user sets the page of the shown dialog to the system's projection
    // through the chooser and presses OK.
    void ChooseAndPressOk(const GmProjection &a_record) {
        chooserAnswer = a_record;
        zyl::mfc::ModalDialogScript() = [](QDialog &a_dialog) {
            auto &shown = static_cast<zyl::LdCDlgCurrentProjection &>(a_dialog);
            Item<QAbstractButton>(shown.Page(), 18302)->click();
            yvd_test::PressOk(shown);
        };
    }
};

TEST_F(ReprojectionCommandsTest, DisplayProjectionIsChosenOnlyWhenItChanges) {
    std::vector<bool> layerRequests;
    GiLayerProjectionProvider &layers = giGetLayerProjectionProvider();
    layers.anyLayerHasProjection = [] { return true; };
    layers.applyDisplayProjection = [&layerRequests](const zyl::LaCoordinateSystem &a_existing,
                                                     bool a_ask) {
        EXPECT_FALSE(a_existing.IsGlobalProjection());
        layerRequests.push_back(a_ask);
    };

    zyl::mfc::ModalDialogScript() = [](QDialog &) {};
    EXPECT_TRUE(zyl::LaSelectDisplayProjection(true, "", true, ""));
    EXPECT_FALSE(zyl::LaLatlon::CurrentCoordSys().IsGlobalProjection());

    zyl::mfc::ModalDialogScript() = [](QDialog &a_dialog) {
        auto &shown = static_cast<zyl::LdCDlgCurrentProjection &>(a_dialog);
        EXPECT_FALSE(Item<QCheckBox>(shown.Page(), 1001)->isVisibleTo(&shown));
        yvd_test::PressOk(shown);
    };
    EXPECT_FALSE(zyl::LaSelectDisplayProjection(true, "", true, ""));
    EXPECT_FALSE(zyl::LaDisplayProjectionChosen);

    ChooseAndPressOk(yvd_test::kUtm12);
    EXPECT_FALSE(zyl::LaSelectDisplayProjection(true, "", true, ""));
    EXPECT_TRUE(zyl::LaDisplayProjectionChosen);
    GmProjection current;
    zyl::LaLatlon::CurrentCoordSys().GetProjection(current);
    EXPECT_EQ(GM_PRJ_UTM, current.mProjSys);
    EXPECT_EQ((std::vector<bool>{true, true}), layerRequests);
}

TEST_F(ReprojectionCommandsTest, ObjectModeMakesAGlobalProjectProjectionCurrentOnlyFromLocal) {
    for (bool globalDisplay : {false, true}) {
        if (globalDisplay)
            LaGetLatlon().SetCurrentCoordSys(zyl::csGeo());
        const zyl::LaCoordinateSystem displayBefore(zyl::LaLatlon::CurrentCoordSys());
        chooserAnswer = yvd_test::kUtm12;
        zyl::mfc::ModalDialogScript() = [](QDialog &a_dialog) {
            auto &shown = static_cast<zyl::LdCDlgReprojectObject &>(a_dialog);
            Item<QAbstractButton>(shown, 18330)->click();
            Item<QAbstractButton>(shown.RightPage(), 18302)->click();
            Item<QAbstractButton>(shown.RightPage(), 18304)->click();
            yvd_test::PressOk(shown);
        };
        zyl::LaCoordinateSystem from = zyl::csGeo(), to;
        ASSERT_EQ(1, zyl::LaReprojectObject(from, to, false));
        EXPECT_TRUE(from == zyl::csGeo());
        GmProjection toRecord;
        to.GetProjection(toRecord);
        EXPECT_EQ(GM_PRJ_UTM, toRecord.mProjSys);
        if (globalDisplay)
            EXPECT_TRUE(zyl::LaLatlon::CurrentCoordSys() == displayBefore);
        else
            EXPECT_TRUE(zyl::LaLatlon::CurrentCoordSys() == to);
    }
}

TEST_F(ReprojectionCommandsTest, CurrentModeMakesTheNewProjectionCurrent) {
    zyl::mfc::ModalDialogScript() = [](QDialog &) {};
    zyl::LaCoordinateSystem from = zyl::csGeo(), to;
    EXPECT_EQ(0, zyl::LaReprojectObject(from, to, true));

    LaGetLatlon().SetCurrentCoordSys(zyl::csGeo());
    chooserAnswer = yvd_test::kUtm12;
    zyl::mfc::ModalDialogScript() = [](QDialog &a_dialog) {
        auto &shown = static_cast<zyl::LdCDlgReprojectCurrent &>(a_dialog);
        Item<QAbstractButton>(shown.RightPage(), 18304)->click();
        yvd_test::PressOk(shown);
    };
    from = zyl::csSPCS();
    ASSERT_EQ(1, zyl::LaReprojectObject(from, to, true));
    EXPECT_TRUE(from == zyl::csSPCS());
    GmProjection current;
    zyl::LaLatlon::CurrentCoordSys().GetProjection(current);
    EXPECT_EQ(GM_PRJ_UTM, current.mProjSys);
    EXPECT_TRUE(to == zyl::LaLatlon::CurrentCoordSys());
}

TEST_F(ReprojectionCommandsTest, SinglePointRemembersThePairOfTheLastClose) {
    // "Close" without a conversion: the origin, the box's state.
    zyl::mfc::ModalDialogScript() = [](QDialog &a_dialog) {
        auto &shown = static_cast<zyl::LdCDlgReprojectSinglePoint &>(a_dialog);
        *shown.SourcePage().m_CoordinateSystem = zyl::csUTM();
        *shown.TargetPage().m_CoordinateSystem = zyl::csGeo();
        Item<QAbstractButton>(shown, 18329)->click();
        yvd_test::PressOk(shown);
    };
    Pt3d point(5, 5, 5);
    bool create = false;
    ASSERT_TRUE(zyl::LaReprojectSinglePoint(&point, &create));
    EXPECT_EQ(Pt3d(0, 0, 0), point);
    EXPECT_TRUE(create);

    // The pair comes back; a conversion is handed out.
    zyl::mfc::ModalDialogScript() = [](QDialog &a_dialog) {
        auto &shown = static_cast<zyl::LdCDlgReprojectSinglePoint &>(a_dialog);
        EXPECT_TRUE(*shown.SourcePage().m_CoordinateSystem == zyl::csUTM());
        EXPECT_TRUE(*shown.TargetPage().m_CoordinateSystem == zyl::csGeo());
        EXPECT_FALSE(Item<QWidget>(shown, 18329)->isVisibleTo(&shown));
        Item<zyl::CEditJUVLFloat>(shown, 18335)->SetValue(443793.0, -1);
        Item<zyl::CEditJUVLFloat>(shown, 18336)->SetValue(4455098.0, -1);
        yvd_test::PressOk(shown);
    };
    ASSERT_TRUE(zyl::LaReprojectSinglePoint(&point, nullptr));
    EXPECT_NEAR(-111.660833, point.x, 0.001);

    // Escape changes neither the pair nor the outputs.
    zyl::mfc::ModalDialogScript() = [](QDialog &a_dialog) {
        auto &shown = static_cast<zyl::LdCDlgReprojectSinglePoint &>(a_dialog);
        *shown.SourcePage().m_CoordinateSystem = zyl::csSPCS();
        QTest::keyClick(&shown, Qt::Key_Escape);
    };
    create = true;
    EXPECT_FALSE(zyl::LaReprojectSinglePoint(&point, &create));
    EXPECT_FALSE(create);
    EXPECT_NEAR(-111.660833, point.x, 0.001);
    EXPECT_TRUE(LaGetLatlon().ConvertFromSystem() == zyl::csUTM());
    EXPECT_TRUE(LaGetLatlon().ConvertToSystem() == zyl::csGeo());
}

} // namespace
