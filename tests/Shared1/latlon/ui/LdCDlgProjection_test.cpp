#include "Shared1/latlon/ui/LdCDlgProjection.h"

#include "Shared1/latlon/LaProjectionFiles.h"
#include "Shared1/latlon/LaUnits.h"

#include "ProjectionDialogTest.h"
#include "support/ProjectionRecords.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

using yvd_test::ChooseEntry;
using yvd_test::Item;
using zyl::LdCDlgProjection;

constexpr int kLocal = 18301, kGlobal = 18302, kUnitsBox = 1001, kSetProjection = 18304,
              kDescription = 1070, kHorizUnits = 18325, kVertDatum = 18326, kVertUnits = 18327;

class ProjectionPageTest : public yvd_test::ProjectionDialogTest {
  protected:
    // A page with the system, created in a host window as the dialogs do.
    LdCDlgProjection &Page(const zyl::LaCoordinateSystem &a_system, bool a_allowLocal = true,
                           bool a_allowGlobal = true) {
        m_page = std::make_unique<LdCDlgProjection>(&m_host, false, a_allowLocal, a_allowGlobal);
        *m_page->m_CoordinateSystem = a_system;
        m_page->Create(&m_host);
        return *m_page;
    }
    bool Enabled(int a_id) const { return Item<QWidget>(*m_page, a_id)->isEnabled(); }
    bool Checked(int a_id) const { return Item<QAbstractButton>(*m_page, a_id)->isChecked(); }
    int Selected(int a_id) const { return Item<zyl::CComboBoxJUVL>(*m_page, a_id)->GetCurSel(); }
    std::string Description() const {
        return Item<QPlainTextEdit>(*m_page, kDescription)->toPlainText().toStdString();
    }

    QWidget m_host;
    std::unique_ptr<LdCDlgProjection> m_page;
};

TEST_F(ProjectionPageTest, OpensLocalOrGlobalByItsSystem) {
    LdCDlgProjection &local = Page(zyl::LaCoordinateSystem());
    EXPECT_TRUE(Checked(kLocal));
    EXPECT_EQ("No projection", Item<QRadioButton>(local, kLocal)->text().toStdString());
    EXPECT_EQ(0, Selected(kVertDatum));
    EXPECT_FALSE(Enabled(kVertDatum));
    EXPECT_EQ("Not Set", Description());
    EXPECT_TRUE(chooserInitials.empty());

    LdCDlgProjection &global = Page(zyl::csSPCS());
    EXPECT_TRUE(global.IsGlobalSelected());
    EXPECT_TRUE(Enabled(kSetProjection));
    EXPECT_FALSE(Enabled(kHorizUnits));
    EXPECT_EQ(LAVERT_NAVD88, Selected(kVertDatum));
    EXPECT_EQ(0, Selected(kVertUnits)); // U.S. survey feet
    EXPECT_NE(std::string::npos, Description().find("State Plane Coordinate System"));
    EXPECT_FALSE(global.IsGeographicReported());

    // Without local systems the chooser opens at once on geographic NAD 83;
    // cancelling it keeps that record.
    int reports = 0;
    m_page = std::make_unique<LdCDlgProjection>(&m_host, false, false, true);
    m_page->m_geographicChanged.connect(
        [&reports](int a_geographic, QWidget *) { reports += a_geographic; });
    m_page->Create(&m_host);
    ASSERT_EQ(1u, chooserInitials.size());
    EXPECT_EQ(GM_PRJ_GEO, chooserInitials[0].mProjSys);
    EXPECT_EQ(GM_DATUM_NAD83, chooserInitials[0].mDatum);
    EXPECT_EQ(GM_PRJ_UNIT_ARC_DEGREES, chooserInitials[0].mUnit);
    const GmProjection kept = m_page->GetProjection();
    EXPECT_EQ(GM_PRJ_GEO, kept.mProjSys);
    EXPECT_EQ(GM_DATUM_NAD83, kept.mDatum);
    EXPECT_TRUE(m_page->IsGlobalSelected());
    EXPECT_EQ(1, reports);
    EXPECT_FALSE(Enabled(kLocal));
}

TEST_F(ProjectionPageTest, ControlsFollowTheModeAndTheUnitsBox) {
    LdCDlgProjection &page = Page(zyl::LaCoordinateSystem());
    const int controls[] = {kLocal,     kGlobal,     kUnitsBox,     kVertDatum,
                            kVertUnits, kHorizUnits, kSetProjection};
    struct Row {
        const char *state;
        bool enabled[7];
    };
    const auto expect = [&](const Row &a_row) {
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(a_row.enabled[i], Enabled(controls[i])) << a_row.state << " " << controls[i];
    };
    expect({"no projection", {true, true, true, false, false, false, false}});
    Item<QCheckBox>(page, kUnitsBox)->click();
    expect({"with units", {true, true, true, false, true, true, false}});
    chooserAnswer = yvd_test::kUtm12;
    Item<QRadioButton>(page, kGlobal)->click();
    expect({"global", {true, true, false, true, true, false, true}});
    page.EnableControls(true);
    expect({"all off", {false, false, false, false, false, false, false}});
}

TEST_F(ProjectionPageTest, FirstSwitchToGlobalTakesVerticalUnitsFromTheProjection) {
    struct Case {
        GmProjection chosen;
        int16_t verticalUnits;
    };
    const Case cases[] = {
        {yvd_test::kUtm12, GM_PRJ_UNIT_METERS},
        {GmMakeProjection(GM_PRJ_UTM, GM_DATUM_WGS_84, LA_UNIT_INTL_FEET, {{GM_ATTR_ZONE, 12}}),
         LA_UNIT_INTL_FEET},
        {GmMakeProjection(GM_PRJ_GEO, GM_DATUM_WGS_84, GM_PRJ_UNIT_ARC_DEGREES),
         GM_PRJ_UNIT_METERS},
    };
    for (const Case &c : cases) {
        zyl::LaCoordinateSystem feet;
        feet.SetVertUnits(GM_PRJ_UNIT_US_FEET);
        LdCDlgProjection &page = Page(feet);
        chooserAnswer = c.chosen;
        Item<QRadioButton>(page, kGlobal)->click();
        EXPECT_EQ(c.verticalUnits, page.SelectedVertUnits());
        page.Apply();
        EXPECT_EQ(c.verticalUnits, page.VertUnits());
        EXPECT_EQ(c.chosen.mProjSys, page.GetProjection().mProjSys);
        EXPECT_EQ(c.chosen.mProjSys == GM_PRJ_GEO, page.IsGeographicReported());
    }
    // A cancelled chooser with nothing before goes back to no projection.
    chooserAnswer.reset();
    LdCDlgProjection &page = Page(zyl::LaCoordinateSystem());
    Item<QRadioButton>(page, kGlobal)->click();
    EXPECT_TRUE(Checked(kLocal));
    page.Apply();
    EXPECT_FALSE(page.m_CoordinateSystem->GetProjected());
}

TEST_F(ProjectionPageTest, RefusedChoicesShowTheirTextAndSetTheGroupBack) {
    LdCDlgProjection &global = Page(zyl::csUTM(), false, true);
    global.localRefusal = "Only a global projection will do here.";
    Q_EMIT Item<QRadioButton>(global, kLocal)->clicked();
    EXPECT_TRUE(global.IsGlobalSelected());

    zyl::LaCoordinateSystem meters;
    meters.SetLocal(GM_PRJ_UNIT_METERS);
    LdCDlgProjection &local = Page(meters, true, false);
    local.globalRefusal = "This display cannot be global.";
    Q_EMIT Item<QRadioButton>(local, kGlobal)->clicked();
    EXPECT_TRUE(Checked(kLocal));
    EXPECT_TRUE(chooserInitials.empty());
    local.Apply();
    EXPECT_FALSE(local.m_CoordinateSystem->IsGlobalProjection());
    EXPECT_EQ(GM_PRJ_UNIT_METERS, local.m_CoordinateSystem->HorizUnits());

    EXPECT_EQ((std::vector<std::string>{"Only a global projection will do here.",
                                        "This display cannot be global."}),
              messages);
}

TEST_F(ProjectionPageTest, ApplyWarnsOfAProjectionThatCannotBeWrittenAndKeepsIt) {
    LdCDlgProjection &page = Page(zyl::csUTM());
    chooserAnswer = GmMakeProjection(77, GM_DATUM_WGS_84, GM_PRJ_UNIT_METERS);
    Item<QPushButton>(page, kSetProjection)->click();
    ChooseEntry(page, kVertUnits, 2);
    ChooseEntry(page, kVertDatum, LAVERT_NGVD29);
    page.Apply();
    EXPECT_EQ(std::vector<std::string>{"Couldn't save projection to file."}, messages);
    EXPECT_EQ(77, page.GetProjection().mProjSys);
    EXPECT_EQ(LAVERT_NGVD29, page.VertDatum());
    EXPECT_EQ(GM_PRJ_UNIT_METERS, page.VertUnits());

    messages.clear();
    chooserAnswer = yvd_test::kUtm12;
    Item<QPushButton>(page, kSetProjection)->click();
    page.Apply();
    EXPECT_TRUE(messages.empty());
}

} // namespace
