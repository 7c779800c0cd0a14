#include "Shared1/latlon/ui/LdCDlgReprojectSinglePoint.h"

#include "Shared1/latlon/LaProjectionFiles.h"
#include "Shared1/latlon/LaUnits.h"
#include "Shared1/latlon/ui/LdCDlgProjection.h"
#include "Shared1/mfc/controls/BitmapFrame.h"
#include "Shared1/mfc/controls/EditJUVL.h"

#include "ProjectionDialogTest.h"
#include "support/ExpectNearPoint.h"
#include "support/ProjectionRecords.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

using yvd_test::Item;
using zyl::LdCDlgReprojectSinglePoint;

constexpr int kInputs[3] = {18335, 18336, 18337};
constexpr int kResults[3] = {1036, 1037, 1038};
constexpr int kPageSetProjection = 18304;

zyl::LaCoordinateSystem LocalIn(int16_t a_units) {
    zyl::LaCoordinateSystem system;
    system.SetLocal(a_units);
    system.SetVertUnits(a_units);
    return system;
}

class SinglePointDialogTest : public yvd_test::ProjectionDialogTest {
  protected:
    // Runs the dialog on the two systems with the user's part.
    void Run(const zyl::LaCoordinateSystem &a_from, const zyl::LaCoordinateSystem &a_to,
             const std::function<void(LdCDlgReprojectSinglePoint &)> &a_user) {
        m_dialog = std::make_unique<LdCDlgReprojectSinglePoint>(nullptr);
        *m_dialog->SourcePage().m_CoordinateSystem = a_from;
        *m_dialog->TargetPage().m_CoordinateSystem = a_to;
        zyl::mfc::ModalDialogScript() = [&a_user](QDialog &a_dialog) {
            a_user(static_cast<LdCDlgReprojectSinglePoint &>(a_dialog));
        };
        m_dialog->DoModal();
    }
    static void Type(LdCDlgReprojectSinglePoint &a_dialog, int a_coordinate, double a_value) {
        Item<zyl::CEditJUVLFloat>(a_dialog, kInputs[a_coordinate])->SetValue(a_value, -1);
    }
    static void TypePoint(LdCDlgReprojectSinglePoint &a_dialog, const Pt3d &a_point) {
        Type(a_dialog, 0, a_point.x);
        Type(a_dialog, 1, a_point.y);
        Type(a_dialog, 2, a_point.z);
    }
    static std::string Result(LdCDlgReprojectSinglePoint &a_dialog, int a_coordinate) {
        return Item<zyl::CEditJUVL>(a_dialog, kResults[a_coordinate])->text().toStdString();
    }
    static Pt3d ResultPoint(LdCDlgReprojectSinglePoint &a_dialog) {
        return Pt3d(std::stod(Result(a_dialog, 0)), std::stod(Result(a_dialog, 1)),
                    std::stod(Result(a_dialog, 2)));
    }

    std::unique_ptr<LdCDlgReprojectSinglePoint> m_dialog;
};

TEST_F(SinglePointDialogTest, LocalPagesScaleByTheirUnits) {
    Run(LocalIn(GM_PRJ_UNIT_METERS), LocalIn(GM_PRJ_UNIT_US_FEET), [](auto &a_dialog) {
        EXPECT_EQ("??", Result(a_dialog, 0));
        Type(a_dialog, 0, 10);
        EXPECT_NEAR(32.8083333333354, std::stod(Result(a_dialog, 0)), 1e-9);
        EXPECT_EQ(0.0, std::stod(Result(a_dialog, 1)));
        EXPECT_EQ("??", Result(a_dialog, 2));
        Type(a_dialog, 2, 1);
        EXPECT_NEAR(3.28083333333354, std::stod(Result(a_dialog, 2)), 1e-9);
    });
    EXPECT_NEAR(32.8083333333354, m_dialog->m_convertedPoint.x, 1e-9);
}

TEST_F(SinglePointDialogTest, FailuresShowInTheResults) {
    // Projection on one side only: x and y refused, z left alone.
    Run(LocalIn(GM_PRJ_UNIT_METERS), zyl::csUTM(), [](auto &a_dialog) {
        Type(a_dialog, 0, 5);
        EXPECT_EQ("Invalid conversion selected", Result(a_dialog, 0));
        EXPECT_EQ("Invalid conversion selected", Result(a_dialog, 1));
        EXPECT_EQ("??", Result(a_dialog, 2));
    });
    EXPECT_EQ(Pt3d(0, 0, 0), m_dialog->m_convertedPoint);

    // A vertical datum against "Local" refuses z only.
    zyl::LaCoordinateSystem noDatum = zyl::csUTM();
    noDatum.SetVertDatum(LAVERT_NOVERT);
    Run(zyl::csUTM(), noDatum, [](auto &a_dialog) {
        Type(a_dialog, 2, 7);
        EXPECT_EQ("Invalid conversion selected", Result(a_dialog, 2));
    });

    // Another projection chosen turns every result stale.
    chooserAnswer =
        GmMakeProjection(GM_PRJ_UTM, GM_DATUM_WGS_84, GM_PRJ_UNIT_METERS, {{GM_ATTR_ZONE, 13}});
    Run(zyl::csGeo(), zyl::csUTM(), [](auto &a_dialog) {
        TypePoint(a_dialog, Pt3d(-111.660833, 40.244444, 1387.0));
        EXPECT_NE("Invalid Coordinates", Result(a_dialog, 0));
        Item<QPushButton>(a_dialog.TargetPage(), kPageSetProjection)->click();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ("Invalid Coordinates", Result(a_dialog, i));
        // A point the engine cannot project.
        Type(a_dialog, 1, 200);
        EXPECT_EQ("Invalid Coordinates", Result(a_dialog, 0));
    });
    // The last good point stays.
    EXPECT_NEAR(443793.0, m_dialog->m_convertedPoint.x, 0.5);
}

TEST_F(SinglePointDialogTest, TypedPointsConvertThereAndBack) {
    struct Row {
        const char *name;
        zyl::LaCoordinateSystem first, second;
        Pt3d inFirst, inSecond;
        double there, back;
    };
    const Row rows[] = {
        {"UTM 12 to geographic", zyl::csUTM(), zyl::csGeo(), Pt3d(443793.0, 4455098.0, 1387.0),
         Pt3d(-111.660833, 40.244444, 1387.0), 0.001, 0.5},
        {"UTM 12 to State Plane 4302", zyl::csUTM(), zyl::csSPCS(),
         Pt3d(443793.0, 4455098.0, 1387.0),
         Pt3d(1595521.9110345, 7257805.3145076, 4550.515833333332), 0.5, 0.5},
    };
    for (const Row &row : rows) {
        Run(row.first, row.second, [&row](auto &a_dialog) {
            TypePoint(a_dialog, row.inFirst);
            SCOPED_TRACE(row.name);
            yvd_test::ExpectNearPoint(ResultPoint(a_dialog), row.inSecond, row.there);
        });
        Run(row.second, row.first, [&row](auto &a_dialog) {
            TypePoint(a_dialog, row.inSecond);
            SCOPED_TRACE(row.name);
            yvd_test::ExpectNearPoint(ResultPoint(a_dialog), row.inFirst, row.back);
        });
    }
}

TEST_F(SinglePointDialogTest, LabelsFollowTheSourcePageOnly) {
    const auto shows = [](LdCDlgReprojectSinglePoint &a_dialog, int a_id) {
        return Item<QWidget>(a_dialog, a_id)->isVisibleTo(&a_dialog);
    };
    Run(zyl::csGeo(), zyl::csUTM(), [&shows](auto &a_dialog) {
        EXPECT_TRUE(shows(a_dialog, 18339));
        EXPECT_TRUE(shows(a_dialog, 18338));
        EXPECT_FALSE(shows(a_dialog, 18332));
        EXPECT_FALSE(shows(a_dialog, 18333));
        EXPECT_FALSE(Item<zyl::CBitmapFrame>(a_dialog, 1040)->DrawnRect().isEmpty());
        EXPECT_FALSE(shows(a_dialog, 18329));
    });
    Run(zyl::csUTM(), zyl::csGeo(), [&shows](auto &a_dialog) {
        EXPECT_TRUE(shows(a_dialog, 18332));
        EXPECT_FALSE(shows(a_dialog, 18339));
    });
}

} // namespace
