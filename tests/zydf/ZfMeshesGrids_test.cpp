#include "zydf/ZfErrors.h"
#include "zydf/ZfFile.h"
#include "zydf/ZfGrids.h"
#include "zydf/ZfMeshes.h"

#include "../support/TestFiles.h"
#include "H5ToolOutput.h"
#include "ZfTestFile.h"

#include <gtest/gtest.h>
#include <hdf5.h>

#include <string>
#include <vector>

namespace {

using ZfMeshesGridsTest = yvd_test::ZfTestFile;

TEST_F(ZfMeshesGridsTest, MeshDatasetsFollowTheChunkRule) {
    const struct {
        const char *mesh;
        int elements;
        int compression;
        const char *layout;
    } cases[] = {
        {"E40", 40, 5, "{40/40} contiguous, native int"},
        {"E60", 60, 5, "{60/60} chunk {60} deflate 5, native int"},
        {"E5000", 5000, 5, "{5000/5000} chunk {1000} deflate 5, native int"},
        {"Level0", 40, 0, "{40/40} chunk {40} deflate 0, native int"},
        {"None", 5000, -1, "{5000/5000} contiguous, native int"},
    };
    for (const auto &c : cases) {
        zf_hid_t mesh = -1;
        ASSERT_GT(zfCreateMeshGroup(m_file, c.mesh, &mesh), 0);
        const std::vector<int> types(static_cast<size_t>(c.elements), 3);
        EXPECT_EQ(zfWriteMeshElementTypes(mesh, c.elements, types.data(), c.compression),
                  ZF_ERR_ELEMENT_COUNT);
        ASSERT_GE(zfSetMeshElementCount(mesh, c.elements), 0);
        ASSERT_GE(zfWriteMeshElementTypes(mesh, c.elements, types.data(), c.compression), 0);
        H5Gclose(mesh);
    }
    const std::string listing = Listing();
    for (const auto &c : cases)
        EXPECT_EQ(yvd_test::H5LsLayout(listing, std::string(c.mesh) + "/Elements/Types"), c.layout)
            << c.mesh;
}

TEST_F(ZfMeshesGridsTest, NodesAndElementsRoundTrip) {
    zf_hid_t mesh = -1;
    ASSERT_GT(zfCreateMeshGroup(m_file, "Mesh", &mesh), 0);
    const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1}, z[3] = {5, 6, 7};
    ASSERT_GE(zfSetMeshNodeCount(mesh, 3), 0);
    EXPECT_LT(zfWriteMeshNodeY(mesh, 3, y), 0); // before x: no "NodeLocs" yet
    EXPECT_EQ(zfWriteMeshNodeX(mesh, 4, x, 1), ZF_ERR_NODE_COUNT);
    ASSERT_GE(zfWriteMeshNodeX(mesh, 3, x, 1), 0);
    ASSERT_GE(zfWriteMeshNodeY(mesh, 3, y), 0);
    ASSERT_GE(zfWriteMeshNodeZ(mesh, 3, z), 0);
    const int ids[3] = {1, 2, 3};
    ASSERT_GE(zfSetMeshElementCount(mesh, 1), 0);
    EXPECT_EQ(zfWriteMeshElementNodeIds(mesh, 2, 3, ids, 1), ZF_ERR_ELEMENT_COUNT);
    ASSERT_GE(zfWriteMeshElementNodeIds(mesh, 1, 3, ids, 1), 0);

    double back[3] = {};
    EXPECT_GE(zfReadMeshNodeZ(mesh, 3, back), 0);
    EXPECT_EQ(std::vector<double>(back, back + 3), std::vector<double>(z, z + 3));
    EXPECT_EQ(zfReadMeshNodeX(mesh, 2, back), ZF_ERR_MESH_DATASET);
    int idsBack[3] = {};
    EXPECT_GE(zfReadMeshElementNodeIds(mesh, 1, 3, idsBack), 0);
    EXPECT_EQ(idsBack[2], 3);
    EXPECT_EQ(zfReadMeshElementNodeIds(mesh, 1, 4, idsBack), ZF_ERR_MESH_DATASET);
    int count = 0;
    EXPECT_GE(zfGetMeshNodeCount(mesh, &count), 0);
    EXPECT_EQ(count, 3);
    H5Gclose(mesh);

    zf_hid_t grid = -1;
    ASSERT_GT(zfCreateGridGroup(m_file, "Grid", &grid), 0);
    EXPECT_EQ(zfReadMeshNodeX(grid, 3, back), ZF_ERR_NOT_MESH);
    H5Gclose(grid);
    EXPECT_EQ(H5Fget_obj_count(m_file, H5F_OBJ_GROUP | H5F_OBJ_DATASET), 0);
}

TEST_F(ZfMeshesGridsTest, GridValuesAreCheckedBeforeWriting) {
    zf_hid_t grid = -1;
    ASSERT_GT(zfCreateGridGroup(m_file, "Grid", &grid), 0);
    EXPECT_EQ(zfSetGridType(grid, 4), ZF_ERR_GRID_VALUE);
    EXPECT_EQ(zfSetGridType(grid, -1), ZF_ERR_GRID_VALUE);
    EXPECT_EQ(zfSetGridDimensions(grid, 1), ZF_ERR_GRID_DIMENSIONS);
    EXPECT_EQ(zfSetGridOrientation(grid, 2), ZF_ERR_GRID_VALUE);
    bool defined = true;
    zfGridOriginDefined(grid, &defined);
    EXPECT_FALSE(defined);
    EXPECT_GE(zfSetGridOrigin(grid, 1, 2, 3), 0);
    EXPECT_LT(zfSetGridOrigin(grid, 1, 2, 3), 0);
    EXPECT_GE(zfSetGridNumI(grid, 10), 0);
    EXPECT_GE(zfSetGridNumI(grid, 12), 0);
    int numI = 0;
    EXPECT_GE(zfGetGridNumI(grid, &numI), 0);
    EXPECT_EQ(numI, 12);
    double x = 0, y = 0, z = 0;
    EXPECT_GE(zfGetGridOrigin(grid, &x, &y, &z), 0);
    EXPECT_EQ(z, 3);
    const double coords[3] = {0, 10, 25};
    ASSERT_GE(zfWriteGridCoordsI(grid, 3, coords), 0);
    double back[3] = {};
    EXPECT_GE(zfReadGridCoordsI(grid, 3, back), 0);
    EXPECT_EQ(back[2], 25);
    EXPECT_EQ(zfReadGridCoordsJ(grid, 3, back), ZF_ERR_DATASET);
    H5Gclose(grid);
}

} // namespace
