#include "shared/image/ImageProjections.h"

#include "Shared1/latlon/LaCoordinateSystem.h"
#include "shared/image/EImage.h"
#include "shared/image/ImageFileSupport.h"
#include "support/TestFiles.h"

#include <gdal.h>
#include <gtest/gtest.h>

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

} // namespace
