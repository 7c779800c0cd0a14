#include "zydf/ZfErrors.h"
#include "zydf/ZfFile.h"
#include "zydf/ZfGroups.h"
#include "zydf/ZfStorage.h"

#include "../support/TestFiles.h"

#include <gtest/gtest.h>
#include <hdf5.h>

#include <string>
#include <vector>

namespace {

class ZfGroupsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_GT(zfCreateFile((m_folder.Path() / "g.h5").c_str(), &m_file, true), 0);
    }
    void TearDown() override { zfCloseFile(m_file); }

    bool HasGroupType(const char *path) {
        const hid_t group = H5Gopen2(m_file, path, H5P_DEFAULT);
        const bool typed = H5Aexists(group, "Grouptype") > 0;
        H5Gclose(group);
        return typed;
    }
    void MakeTyped(const char *path, const char *type) {
        const zf_hid_t group = zfCreateTypedGroup(m_file, path, type);
        ASSERT_GT(group, 0) << path;
        zfCloseGroup(group);
    }
    std::vector<std::string> PathsOfType(zf_hid_t start, const char *type) {
        int count = 0, width = 0;
        EXPECT_EQ(zftCountGroupsOfType(start, type, &count, &width), 1);
        std::vector<char> slots(static_cast<size_t>(count * width), 'x');
        EXPECT_EQ(zftGetGroupPathsOfType(start, type, count, width, slots.data()), 1);
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i)
            paths.emplace_back(slots.data() + i * width);
        return paths;
    }

    yvd_test::ScratchFolder m_folder;
    zf_hid_t m_file = -1;
};

TEST_F(ZfGroupsTest, TypedGroupTypesOnlyItsLastComponent) {
    MakeTyped("A/B/C", "MESH");
    EXPECT_FALSE(HasGroupType("A"));
    EXPECT_FALSE(HasGroupType("A/B"));
    EXPECT_TRUE(zftIsGroupOfType(H5Gopen2(m_file, "A/B/C", H5P_DEFAULT), "MESH"));

    const zf_hid_t again = zfCreateTypedGroup(m_file, "A/B/C", "MESH");
    EXPECT_GT(again, 0);
    zfCloseGroup(again);
    EXPECT_LT(zfCreateTypedGroup(m_file, "A/B/C", "GRID"), 0);
    EXPECT_LT(zfCreateTypedGroup(m_file, "A/B", "GRID"), 0);
    // Nothing stays open of the refused calls.
    EXPECT_EQ(H5Fget_obj_count(m_file, H5F_OBJ_GROUP), 1); // A/B/C opened above
}

TEST_F(ZfGroupsTest, SearchLooksIntoUntypedAndGenericGroupsOnly) {
    MakeTyped("Top/Sub", "Generic");
    MakeTyped("Top/Sub/M1", "MESH");
    MakeTyped("Top/Sub/M1/Inner", "MESH");
    MakeTyped("Plain/M2", "MESH");
    MakeTyped("Grid/M3", "GRID");
    H5Gclose(H5Gcreate2(m_file, "Grid/M3/M4", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
    EXPECT_EQ(PathsOfType(m_file, "MESH"), (std::vector<std::string>{"Plain/M2", "Top/Sub/M1"}));

    const hid_t sub = H5Gopen2(m_file, "Top/Sub", H5P_DEFAULT);
    EXPECT_EQ(PathsOfType(sub, "MESH"), std::vector<std::string>{"M1"});
    H5Gclose(sub);
    EXPECT_EQ(PathsOfType(m_file, "DATASET SCALAR"), std::vector<std::string>{});
}

TEST_F(ZfGroupsTest, CollectingIntoTooFewSlotsFails) {
    MakeTyped("M1", "MESH");
    MakeTyped("M2", "MESH");
    std::vector<char> slots(2 * 3, 'x');
    EXPECT_EQ(zftGetGroupPathsOfType(m_file, "MESH", 1, 3, slots.data()), ZF_ERR_INCONSISTENT);
    EXPECT_EQ(zftGetGroupPathsOfType(m_file, "MESH", 2, 2, slots.data()), ZF_ERR_INCONSISTENT);
}

TEST_F(ZfGroupsTest, ObjectPaths) {
    int length = 0;
    EXPECT_EQ(zfGetObjectPathLength(m_file, &length), 1);
    char buffer[16];
    EXPECT_EQ(zfGetObjectPath(m_file, length, buffer), -1);
    MakeTyped("Top/Mesh", "MESH");
    const hid_t group = H5Gopen2(m_file, "Top/Mesh", H5P_DEFAULT);
    EXPECT_EQ(zfGetObjectPathLength(group, &length), 9);
    EXPECT_EQ(zfGetObjectPath(group, length, buffer), 0);
    EXPECT_STREQ(buffer, "Top/Mesh");
    H5Gclose(group);
}

} // namespace
