#include "Shared1/util/ZYexception.h"
#include "zydf/ZfDatasets.h"
#include "zydf/ZfFile.h"
#include "zydf/ZyWrapFiles.h"
#include "zydf/ZyWrapGeometry.h"
#include "zydf/ZyWrapGroups.h"

#include "../support/TestFiles.h"

#include <gtest/gtest.h>
#include <hdf5.h>

namespace {

// A whole save through the wrapper, and one that fails in the middle and so
// leaves the earlier file.
TEST(ZyWrapGeometry, SavesThroughTheWrapper) {
    yvd_test::ScratchFolder folder;
    const std::string path = (folder.Path() / "model.h5").string();
    zf_hid_t file = -1, mesh = -1, grid = -1, dataset = -1;
    zwCreateFile(path, &file, true);
    zwCreateMeshGroup(file, "Mesh", &mesh);
    const double x[2] = {0, 1};
    zwSetMeshNodeCount(mesh, 2);
    EXPECT_THROW(zwWriteMeshNodeY(mesh, 2, x), zyl::ZYFileError);
    zwCloseGroup(mesh);
    EXPECT_THROW(zwCloseFile(file), zyl::ZYFileError);
    EXPECT_FALSE(std::filesystem::exists(path));

    zwCreateFile(path, &file, true);
    zwCreateMeshGroup(file, "Mesh", &mesh);
    zwSetMeshNodeCount(mesh, 2);
    zwWriteMeshNodeX(mesh, 2, x, -1);
    zwWriteMeshNodeY(mesh, 2, x);
    zwCreateGridGroup(file, "Grid", &grid);
    zwSetGridNumI(grid, 3);
    EXPECT_EQ(zwCreateScalarDatasetGroup(mesh, "Depth", "m", "s", -1, &dataset), dataset);
    const float values[2] = {1, 2};
    zwWriteScalarTimestep(dataset, 0, 2, values, 1, 2);
    for (zf_hid_t group : {dataset, grid, mesh})
        zwCloseGroup(group);
    EXPECT_GE(zwCloseFile(file), 0);

    ASSERT_GT(zwOpenFile(path.c_str(), &file, true), 0);
    zwOpenGroup(file, "Mesh/Depth", &dataset);
    int count = 0;
    EXPECT_EQ(zfGetTimestepCount(dataset, &count), 1);
    EXPECT_EQ(count, 1);
    zwOpenGroup(file, "Grid", &grid);
    EXPECT_GE(zwGetGridNumI(grid, &count), 0);
    EXPECT_EQ(count, 3);
    EXPECT_THROW(zwGetGridNumJ(grid, &count), zyl::ZYFileError);
    zwCloseGroup(grid);
    zwCloseGroup(dataset);
    zwCloseFile(file);
}

} // namespace
