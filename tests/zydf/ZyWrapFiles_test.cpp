#include "Shared1/util/ZYexception.h"
#include "zydf/ZfErrors.h"
#include "zydf/ZfFile.h"
#include "zydf/ZyWrapFiles.h"
#include "zydf/ZyWrapGroups.h"

#include "../support/TestFiles.h"

#include <gtest/gtest.h>
#include <hdf5.h>

namespace {

using yvd_test::ReadWholeFile;

class ZyWrapFilesTest : public ::testing::Test {
  protected:
    std::string MakeFile(const char *name) {
        const std::string path = (m_folder.Path() / name).string();
        zf_hid_t file = -1;
        zfCreateFile(path.c_str(), &file, true);
        zfCloseFile(file);
        return path;
    }
    static bool IsOpen(zf_hid_t file) { return H5Iis_valid(file) > 0; }

    yvd_test::ScratchFolder m_folder;
};

TEST_F(ZyWrapFilesTest, OpensOfOneNameShareOneFile) {
    const std::string path = MakeFile("a.h5");
    zf_hid_t first = -1, second = -1;
    ASSERT_GT(zwOpenFile(path.c_str(), &first, true), 1);
    EXPECT_EQ(zwOpenFile(path.c_str(), &second, false), 1); // read-only stays read-only
    EXPECT_EQ(second, first);
    unsigned intent = 0;
    H5Fget_intent(first, &intent);
    EXPECT_EQ(intent, H5F_ACC_RDONLY);

    EXPECT_EQ(zwCloseFile(first), 1);
    EXPECT_TRUE(IsOpen(first));
    EXPECT_GE(zwCloseFile(first), 0);
    EXPECT_FALSE(IsOpen(first));
    EXPECT_EQ(zwCloseFile(first), 1);
}

TEST_F(ZyWrapFilesTest, CreatingAnOpenNameKeepsItsContents) {
    const std::string path = MakeFile("a.h5");
    zf_hid_t file = -1, again = -1;
    ASSERT_GT(zwOpenFile(path.c_str(), &file, false), 1);
    zf_hid_t group = -1;
    zwCreateGenericGroup(file, "Kept", &group);
    zwCloseGroup(group);
    EXPECT_EQ(zwCreateFile(path, &again, true), 1);
    EXPECT_EQ(again, file);
    zwCloseFile(again);
    zwCloseFile(file);
    ASSERT_GT(zwOpenFile(path.c_str(), &file, true), 1);
    EXPECT_GE(zwOpenGroup(file, "Kept", &group), 0);
    zwCloseGroup(group);
    zwCloseFile(file);
}

TEST_F(ZyWrapFilesTest, NamesAreTakenAsWritten) {
    const std::string path = MakeFile("a.h5");
    const std::string spelledAgain = (m_folder.Path() / "." / "a.h5").string();
    zf_hid_t first = -1, second = -1;
    ASSERT_GT(zwOpenFile(path.c_str(), &first, true), 1);
    ASSERT_GT(zwOpenFile(spelledAgain.c_str(), &second, true), 1);
    EXPECT_NE(first, second);
    zwCloseFile(second);
    EXPECT_TRUE(IsOpen(first));
    zwCloseFile(first);
}

TEST_F(ZyWrapFilesTest, UncachedFilesAndFailedOpensAreLeftAlone) {
    const std::string path = MakeFile("a.h5");
    zf_hid_t direct = -1;
    zfOpenFile(path.c_str(), &direct, true);
    EXPECT_EQ(zwCloseFile(direct), 1);
    EXPECT_TRUE(IsOpen(direct));
    zfCloseFile(direct);

    const std::string text = m_folder.Write("t.txt", "text").string();
    zf_hid_t file = 0;
    EXPECT_EQ(zwOpenFile(text.c_str(), &file, true), ZF_ERR_NOT_HDF5);
    EXPECT_FALSE(zwiFindOpenFile(text.c_str(), &file));
}

// A caller that catches the wrapper's error itself still cannot make the
// broken save replace the earlier file.
TEST_F(ZyWrapFilesTest, AFailedWriteKeepsTheEarlierFile) {
    const std::string path = m_folder.Write("model.h5", "earlier").string();
    zf_hid_t file = -1;
    ASSERT_GT(zwCreateFile(path, &file, true), 0);
    try {
        zf_hid_t group = -1;
        zwCreateGenericGroup(file, "Twice", &group);
        zwCloseGroup(group);
        H5Gclose(H5Gcreate2(file, "Twice/Plain", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
        zwCreateGenericGroup(file, "Twice/Plain", &group); // untyped: refused
        FAIL() << "no error raised";
    } catch (const zyl::ZYFileError &) {
    }
    EXPECT_THROW(zwCloseFile(file), zyl::ZYFileError);
    EXPECT_EQ(ReadWholeFile(path), "earlier");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 1);

    ASSERT_GT(zwCreateFile(path, &file, true), 0);
    EXPECT_EQ(zwAbandonFile(file), 1);
    EXPECT_THROW(zwCloseFile(file), zyl::ZYFileError);
    EXPECT_EQ(ReadWholeFile(path), "earlier");

    EXPECT_THROW(zwCreateFile(path, &file, false), zyl::ZYFileError);
}

} // namespace
