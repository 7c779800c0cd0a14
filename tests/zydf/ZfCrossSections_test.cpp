#include "zydf/ZfCrossSections.h"
#include "zydf/ZfErrors.h"
#include "zydf/ZfFile.h"

#include "../support/TestFiles.h"
#include "ZfFixtureWriter.h"

#include <gtest/gtest.h>
#include <hdf5.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using yvd_test::ZfFixtureWriter;

// A small database as other programs write it: two cross sections, eleven
// geometry subgroups (the last one without "Geometry D").
class ZfCrossSectionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_GT(zfCreateFile((m_folder.Path() / "x.h5").c_str(), &m_file, true), 0);
        ZfFixtureWriter writer(m_file);
        m_container = writer.Group("Database", "");
        ZfFixtureWriter inside(m_container);
        const hid_t xsecs = inside.Group("XSECS", "");
        ZfFixtureWriter::Dataset(xsecs, "XSECS", H5T_NATIVE_INT, H5T_NATIVE_INT, {1},
                                 std::vector<int>{2});
        ZfFixtureWriter::Dataset(xsecs, "CS ID", H5T_NATIVE_INT, H5T_NATIVE_INT, {2},
                                 std::vector<int>{11, 12});
        ZfFixtureWriter::Dataset(xsecs, "Station", H5T_IEEE_F64LE, H5T_NATIVE_DOUBLE, {2},
                                 std::vector<double>{0.5, 1.5});
        const hid_t text = H5Tcopy(H5T_C_S1);
        H5Tset_size(text, 6);
        const std::string names("Upper\0Lower\0", 12);
        ZfFixtureWriter::Dataset(xsecs, "CS Name", text, text, {2},
                                 std::vector<char>(names.begin(), names.end()));
        H5Tclose(text);
        H5Gclose(xsecs);
        const hid_t geometry = inside.Group("CrossSectionGeometry", "");
        for (int i = 0; i <= 10; ++i) {
            const hid_t section =
                ZfFixtureWriter(geometry).Group("CrossSectionGeometry" + std::to_string(i), "");
            for (const char *name : {"Geometry X", "Geometry D"}) {
                if (i == 10 && std::strcmp(name, "Geometry D") == 0)
                    continue;
                ZfFixtureWriter::Dataset(section, name, H5T_IEEE_F64LE, H5T_NATIVE_DOUBLE, {3},
                                         std::vector<double>{1.0 * i, 2, 3});
            }
            H5Gclose(section);
        }
        H5Gclose(geometry);
    }
    void TearDown() override {
        H5Gclose(m_container);
        zfCloseFile(m_file);
    }

    yvd_test::ScratchFolder m_folder;
    zf_hid_t m_file = -1;
    hid_t m_container = -1;
};

TEST_F(ZfCrossSectionsTest, ListsAreCountedThenReadWithinCapacity) {
    int sections = 0;
    EXPECT_GT(zfReadCrossSectionCount(m_container, &sections), 0);
    EXPECT_EQ(sections, 2);
    int count = 0;
    EXPECT_GT(zfReadCrossSectionIds(m_container, &count, nullptr), 0);
    EXPECT_EQ(count, 2);
    std::vector<int> ids(2);
    EXPECT_GT(zfReadCrossSectionIds(m_container, &count, ids.data()), 0);
    EXPECT_EQ(ids, (std::vector<int>{11, 12}));
    count = 1;
    EXPECT_EQ(zfReadCrossSectionIds(m_container, &count, ids.data()), ZF_ERR_SIZE);
    EXPECT_EQ(count, 2);
    count = 2;
    std::vector<double> asDoubles(2);
    EXPECT_LT(zfReadCrossSectionIntField(m_container, "Station", &count, ids.data()), 0);
    EXPECT_GT(zfReadCrossSectionStations(m_container, &count, asDoubles.data()), 0);
    EXPECT_EQ(asDoubles[1], 1.5);

    int width = 0;
    EXPECT_GT(zfGetCrossSectionNamesSize(m_container, &count, &width), 0);
    EXPECT_EQ(width, 6);
    std::vector<char> names(static_cast<size_t>(count * width));
    width = 5;
    EXPECT_EQ(zfReadCrossSectionNames(m_container, &count, &width, names.data()), ZF_ERR_SIZE);
    width = 6;
    EXPECT_GT(zfReadCrossSectionNames(m_container, &count, &width, names.data()), 0);
    EXPECT_STREQ(names.data() + 6, "Lower");
}

TEST_F(ZfCrossSectionsTest, IndexedSubgroupsAndMissingParts) {
    int count = 3;
    std::vector<double> values(3);
    EXPECT_GT(zfReadCrossSectionGeometryX(m_container, 10, &count, values.data()), 0);
    EXPECT_EQ(values[0], 10);
    count = 77;
    EXPECT_GT(zfReadCrossSectionGeometryD(m_container, 10, &count, values.data()), 0);
    EXPECT_EQ(count, 77);
    EXPECT_LT(zfReadCrossSectionGeometryX(m_container, 11, &count, values.data()), 0);
    EXPECT_LT(zfProbePointProperties(m_container), 0);
    EXPECT_GT(zfReadCrossSectionCount(m_container, &count), 0);
}

} // namespace
