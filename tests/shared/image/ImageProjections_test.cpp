#include "shared/image/ImageProjections.h"

#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaUnits.h"
#include "Shared1/latlon/Transformers.h"
#include "shared/image/EImage.h"
#include "shared/image/ImageFileSupport.h"
#include "support/ProjectionRecords.h"
#include "support/TestFiles.h"

#include <gdal.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(ImageProjections, AnImageTakesASystemAndGivesItBack) {
    yvd_test::ScratchFolder folder;
    GDALAllRegister();
    const std::string path = (folder.Path() / "dem.tif").string();
    GDALClose(
        GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), 3, 3, 1, GDT_Float32, nullptr));
    const auto image = zyl::NewImage("dem");
    ASSERT_TRUE(image->Open(path));
    ASSERT_TRUE(image->TestLayerInfoFlag());
    EXPECT_FALSE(zyl::Image2::IsImageGeoreferenced(image->GetId()));

    zyl::LaCoordinateSystem system;
    system.SetProjection(zyl::Image2::DefaultProjection());
    system.SetVertUnits(1);
    int redraws = 0;
    zyl::ImageRedrawHook() = [&redraws] { ++redraws; };
    zyl::Image2::SetProjection(image->GetId(), system);
    zyl::Image2::SetProjection(-7, system);
    zyl::ImageRedrawHook() = nullptr;
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(zyl::Image2::IsImageGeoreferenced(image->GetId()));
    EXPECT_EQ(image->GetElevationUnits(), 4);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "dem.prj"));

    zyl::LaCoordinateSystem read;
    zyl::Image2::GetImageCoordinateSystem(image->GetId(), read);
    GmProjection projection;
    read.GetProjection(projection);
    EXPECT_EQ(projection.mProjSys, GM_PRJ_UTM);
    EXPECT_EQ(read.VertUnits(), 1);

    image->ClearGeoreference();
    EXPECT_FALSE(zyl::Image2::IsImageGeoreferenced(image->GetId()));
    zyl::Image2::GetImageCoordinateSystem(image->GetId(), read);
    EXPECT_FALSE(read.GetProjected());
    zyl::RemoveImage(image->GetId());
}

// A local system in the unit, on the vertical datum.
zyl::LaCoordinateSystem LocalSystem(int16_t unit, int32_t datum) {
    zyl::LaCoordinateSystem system;
    system.SetLocal(unit);
    system.SetVertDatum(datum);
    return system;
}

TEST(ImageProjections, ReprojectingConvertsTheRegistrationOnlyBetweenLocalSystems) {
    yvd_test::ScratchFolder folder;
    GDALAllRegister();
    const std::string path = (folder.Path() / "scan.tif").string();
    GDALClose(GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), 4, 2, 1, GDT_Byte, nullptr));
    // Pixels of 2 by 2 with the top-left one centred on (100, 200): the
    // image spans 99..107 by 197..201.
    folder.Write("scan.tfw", "2\n0\n0\n-2\n100\n200\n");
    const zyl::LaCoordinateSystem feet = LocalSystem(LA_UNIT_INTL_FEET, LAVERT_NGVD29);
    const zyl::LaCoordinateSystem metres = LocalSystem(GM_PRJ_UNIT_METERS, LAVERT_NGVD29);
    const zyl::LaCoordinateSystem metresNavd = LocalSystem(GM_PRJ_UNIT_METERS, LAVERT_NAVD88);
    const zyl::LaCoordinateSystem utm12 = yvd_test::Global(yvd_test::kUtm12);
    const zyl::LaCoordinateSystem utm13 = yvd_test::Global(
        GmMakeProjection(GM_PRJ_UTM, GM_DATUM_WGS_84, GM_PRJ_UNIT_METERS, {{GM_ATTR_ZONE, 13}}));
    const auto coordinates = [](const zyl::LaCoordinateSystem &from,
                                const zyl::LaCoordinateSystem &to) {
        return std::make_shared<zyl::transformer::Coordinates>(from, to, true);
    };
    struct Case {
        const char *what;
        std::shared_ptr<zyl::transformer::Points> request;
        double scale;      // of the bounds
        const char *error; // thrown instead, or none
    } cases[] = {
        {"not a change of system", std::make_shared<zyl::transformer::Scale>(feet, metres), 1,
         nullptr},
        {"from a global system", coordinates(utm12, utm13), 1, nullptr},
        {"from local to global", coordinates(feet, utm12), 1, nullptr},
        {"between local units", coordinates(feet, metres), 0.3048, nullptr},
        {"with a datum shift no local point can take", coordinates(feet, metresNavd), 1,
         "The \"From System\" is a local projection"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto image = zyl::NewImage("scan");
        ASSERT_TRUE(image->Open(path));

        if (c.error) {
            try {
                zyl::Image2::ReprojectImage(image->GetId(), c.request);
                ADD_FAILURE() << "no exception";
            } catch (const std::exception &error) {
                EXPECT_STREQ(error.what(), c.error);
            }
        } else {
            EXPECT_TRUE(zyl::Image2::ReprojectImage(image->GetId(), c.request));
        }

        Pt3d min, max;
        ASSERT_TRUE(image->GetBounds(min, max, false));
        EXPECT_NEAR(min.x, 99 * c.scale, 1e-9);
        EXPECT_NEAR(min.y, 197 * c.scale, 1e-9);
        EXPECT_NEAR(max.x, 107 * c.scale, 1e-9);
        EXPECT_NEAR(max.y, 201 * c.scale, 1e-9);
        zyl::RemoveImage(image->GetId());
    }
    EXPECT_FALSE(zyl::Image2::ReprojectImage(-7, coordinates(feet, metres)));
}

} // namespace
