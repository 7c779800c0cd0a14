#include "Shared1/util/GuidText.h"
#include "Shared1/util/ZYexception.h"
#include "zydf/ZfFile.h"
#include "zydf/ZyWrapProperties.h"

#include "../support/TestFiles.h"

#include <gtest/gtest.h>
#include <hdf5.h>

#include <string>
#include <vector>

namespace {

class ZyWrapPropertiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_GT(zfCreateFile((m_folder.Path() / "w.h5").c_str(), &m_file, true), 0);
    }
    void TearDown() override { zfCloseFile(m_file); }
    // The stored bytes of a fixed-width text dataset, without conversion.
    std::string RawBytes(const char *name) {
        const hid_t dataset = H5Dopen2(m_file, name, H5P_DEFAULT);
        const hid_t type = H5Dget_type(dataset);
        const hid_t space = H5Dget_space(dataset);
        const hsize_t size = H5Sget_simple_extent_npoints(space) * H5Tget_size(type);
        H5Sclose(space);
        std::string bytes(static_cast<size_t>(size), '?');
        H5Dread(dataset, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, bytes.data());
        H5Tclose(type);
        H5Dclose(dataset);
        return bytes;
    }

    yvd_test::ScratchFolder m_folder;
    zf_hid_t m_file = -1;
};

TEST_F(ZyWrapPropertiesTest, StringListsUseBlankPaddedSlots) {
    EXPECT_EQ(zwWritePropertyStrings(m_file, "Names", std::vector<std::string>{"a", "abc"}), 1);
    EXPECT_EQ(RawBytes("Names"), std::string("a\0  abc\0", 8));
    std::vector<std::string> back;
    EXPECT_GE(zwReadPropertyStrings(m_file, "Names", back), 0);
    EXPECT_EQ(back, (std::vector<std::string>{"a", "abc"}));

    EXPECT_EQ(zwWritePropertyStrings(m_file, "None", std::vector<std::string>{}), 0);
    bool exists = true;
    zwPropertyExists(m_file, "None", &exists);
    EXPECT_FALSE(exists);
    EXPECT_THROW(
        {
            CString one;
            zwReadPropertyString(m_file, "Names", one);
        },
        zyl::ZYFileError);
}

TEST_F(ZyWrapPropertiesTest, VariableLengthListsAreRead) {
    const hid_t type = H5Tcopy(H5T_C_S1);
    H5Tset_size(type, H5T_VARIABLE);
    const char *texts[2] = {"first", "second"};
    const hsize_t counts[2] = {2, 0};
    for (int i = 0; i < 2; ++i) {
        const hid_t space = H5Screate_simple(1, &counts[i], &counts[i]);
        const hid_t dataset = H5Dcreate2(m_file, i == 0 ? "Two" : "Empty", type, space, H5P_DEFAULT,
                                         H5P_DEFAULT, H5P_DEFAULT);
        if (counts[i] > 0)
            H5Dwrite(dataset, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, texts);
        H5Dclose(dataset);
        H5Sclose(space);
    }
    H5Tclose(type);
    std::vector<CString> back{"stale"};
    EXPECT_EQ(zwReadPropertyStrings(m_file, "Two", back), 0);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_STREQ(back[1].GetString(), "second");
    EXPECT_EQ(zwReadPropertyStrings(m_file, "Empty", back), -1);
    EXPECT_TRUE(back.empty());
}

TEST_F(ZyWrapPropertiesTest, SingleStringsAndIdentifiers) {
    zwWritePropertyString(m_file, CString("Empty"), CString(""));
    int count = 0, width = 0;
    zwGetPropertyStringSize(m_file, "Empty", &count, &width);
    EXPECT_EQ(width, 1);
    CString text = "x";
    EXPECT_GE(zwReadPropertyString(m_file, "Empty", text), 0);
    EXPECT_STREQ(text.GetString(), "");

    GUID guid{};
    guid.Data1 = 0x0a1b2c3d;
    guid.Data4[7] = 0x55;
    const hid_t older = H5Gcreate2(m_file, "Older", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    zwWritePropertyString(older, std::string("Guid"),
                          std::string(gnGuidToString(guid).GetString()));
    zwWriteGuid(m_file, guid);
    for (hid_t group : {m_file, older}) {
        GUID back{};
        EXPECT_GE(zwReadGuid(group, back), 0);
        EXPECT_EQ(back.Data1, guid.Data1);
        EXPECT_EQ(back.Data4[7], 0x55);
    }
    H5Gclose(older);
}

TEST_F(ZyWrapPropertiesTest, NumbersAndDates) {
    int value = 0;
    EXPECT_THROW(zwReadPropertyInt(m_file, "Missing", 1, value), zyl::ZYFileError);
    EXPECT_EQ(value, -9999999);

    const std::vector<COleDateTime> dates{COleDateTime(2004, 3, 7, 0, 0, 0),
                                          COleDateTime(1999, 12, 31, 23, 59, 59)};
    EXPECT_EQ(zwWritePropertyDateVector(m_file, "Dates", dates, -1), 1);
    std::vector<double> julian;
    zwReadPropertyDoubleVector(m_file, "Dates", julian);
    EXPECT_EQ(julian.front(), 2453071.5);
    std::vector<COleDateTime> back{COleDateTime(2020, 1, 1, 0, 0, 0),
                                   COleDateTime(2021, 1, 1, 0, 0, 0)};
    EXPECT_EQ(zwReadPropertyDateVector(m_file, "Dates", back), 1);
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[0].GetYear(), 2020);
    EXPECT_EQ(back[3].GetSecond(), 59);
    EXPECT_EQ(back[3].GetDay(), 31);
}

} // namespace
