#include "zydf/ZfDatasets.h"
#include "zydf/ZfErrors.h"
#include "zydf/ZfFile.h"

#include "../support/TestFiles.h"
#include "H5ToolOutput.h"

#include <gtest/gtest.h>
#include <hdf5.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using yvd_test::ScratchFolder;

std::string ZfTestDump(const std::filesystem::path &path) {
    std::string dump = yvd_test::H5ToolOutput({"h5dump", "-H", "-p", path.string()});
    const size_t lineEnd = dump.find('\n');
    return lineEnd == std::string::npos ? dump : dump.substr(lineEnd + 1); // the file name line
}

zf_hid_t ZfTestCreate(const std::filesystem::path &path, bool overwrite = true) {
    zf_hid_t file = -1;
    zfCreateFile(path.c_str(), &file, overwrite);
    return file;
}

TEST(ZfFile, NewFileHoldsExactlyTheTwoRootDatasets) {
    ScratchFolder folder;
    const auto path = folder.Path() / "new.h5";
    const zf_hid_t file = ZfTestCreate(path);
    ASSERT_GT(file, 0);
    ASSERT_GE(zfCloseFile(file), 0);
    EXPECT_EQ(ZfTestDump(path), R"(GROUP "/" {
   DATASET "File Type" {
      DATATYPE  H5T_STRING {
         STRSIZE 5;
         STRPAD H5T_STR_NULLTERM;
         CSET H5T_CSET_ASCII;
         CTYPE H5T_C_S1;
      }
      DATASPACE  SIMPLE { ( 1 ) / ( 1 ) }
      STORAGE_LAYOUT {
         CONTIGUOUS
         SIZE 5
         OFFSET _
      }
      FILTERS {
         NONE
      }
      FILLVALUE {
         FILL_TIME H5D_FILL_TIME_IFSET
         VALUE  H5D_FILL_VALUE_DEFAULT
      }
      ALLOCATION_TIME {
         H5D_ALLOC_TIME_LATE
      }
   }
   DATASET "File Version" {
      DATATYPE  H5T_IEEE_F32LE
      DATASPACE  SIMPLE { ( 1 ) / ( 1 ) }
      STORAGE_LAYOUT {
         CONTIGUOUS
         SIZE 4
         OFFSET _
      }
      FILTERS {
         NONE
      }
      FILLVALUE {
         FILL_TIME H5D_FILL_TIME_IFSET
         VALUE  H5D_FILL_VALUE_DEFAULT
      }
      ALLOCATION_TIME {
         H5D_ALLOC_TIME_LATE
      }
   }
}
}
)");
    zf_hid_t reopened = -1;
    ASSERT_GT(zfOpenFile(path.c_str(), &reopened, true), 0);
    float version = 0;
    const hid_t dataset = H5Dopen2(reopened, "File Version", H5P_DEFAULT);
    H5Dread(dataset, H5T_NATIVE_FLOAT, H5S_ALL, H5S_ALL, H5P_DEFAULT, &version);
    H5Dclose(dataset);
    EXPECT_EQ(version, 99.99f);
    zfCloseFile(reopened);
}

// An HDF5 file whose "File Type" dataset holds the given text (none when
// empty).
void ZfTestWriteForeignFile(const std::filesystem::path &path, const std::string &fileType) {
    const hid_t file = H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    if (!fileType.empty()) {
        const hid_t type = H5Tcopy(H5T_C_S1);
        H5Tset_size(type, fileType.size() + 1);
        const hsize_t one = 1;
        const hid_t space = H5Screate_simple(1, &one, &one);
        const hid_t dataset =
            H5Dcreate2(file, "File Type", type, space, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
        H5Dwrite(dataset, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, fileType.c_str());
        H5Dclose(dataset);
        H5Sclose(space);
        H5Tclose(type);
    }
    H5Fclose(file);
}

TEST(ZfFile, OpeningRefusesWhatIsNotAModelDataFile) {
    ScratchFolder folder;
    zf_hid_t file = 5;
    EXPECT_EQ(zfOpenFile((folder.Path() / "missing.h5").c_str(), &file, true), ZF_ERR_NOT_HDF5);
    EXPECT_EQ(file, -1);
    EXPECT_EQ(zfOpenFile(folder.Write("text.h5", "not hdf5").c_str(), &file, true),
              ZF_ERR_NOT_HDF5);
    const struct {
        const char *name;
        std::string fileType;
    } cases[] = {{"untyped.h5", ""}, {"longer.h5", "Zydfx"}, {"other.h5", "Other"}};
    for (const auto &c : cases) {
        ZfTestWriteForeignFile(folder.Path() / c.name, c.fileType);
        EXPECT_EQ(zfOpenFile((folder.Path() / c.name).c_str(), &file, false), ZF_ERR_FILE_TYPE)
            << c.name;
    }
    ZfTestWriteForeignFile(folder.Path() / "good.h5", "Zydf");
    ASSERT_GT(zfOpenFile((folder.Path() / "good.h5").c_str(), &file, false), 0);
    zfCloseFile(file);
}

TEST(ZfFile, ExclusiveCreationRefusesAnExistingTarget) {
    ScratchFolder folder;
    const auto path = folder.Write("old.h5", "earlier contents");
    zf_hid_t file = 5;
    EXPECT_LT(zfCreateFile(path.c_str(), &file, false), 0);
    EXPECT_EQ(yvd_test::ReadWholeFile(path), "earlier contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// A save that is abandoned, or whose writer dies, leaves the earlier file as
// it was; a finished one replaces it with the earlier permissions.
TEST(ZfFile, SavesReplaceTheEarlierFileWholeOrNotAtAll) {
    ScratchFolder folder;
    const auto path = folder.Write("model.h5", "earlier contents");
    chmod(path.c_str(), 0640);

    zf_hid_t file = ZfTestCreate(path);
    ASSERT_GT(file, 0);
    const hid_t group = H5Gcreate2(file, "Data", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    EXPECT_EQ(yvd_test::ReadWholeFile(path), "earlier contents");
    EXPECT_EQ(zfAbandonFile(group), 1);
    H5Gclose(group);
    EXPECT_LT(zfCloseFile(file), 0);
    EXPECT_EQ(yvd_test::ReadWholeFile(path), "earlier contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    const pid_t writer = fork();
    if (writer == 0) {
        zf_hid_t dying = -1, group = -1;
        zfCreateFile(path.c_str(), &dying, true);
        zfCreateScalarDatasetGroup(dying, "Depth", "m", "s", -1, &group);
        const std::vector<float> values(100000, 1.5f);
        for (int step = 0; step < 20; ++step)
            zfWriteScalarTimestep(group, step, 100000, values.data(), 1.5f, 1.5f);
        raise(SIGKILL); // in the middle of the save, before its close
    }
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(yvd_test::ReadWholeFile(path), "earlier contents");

    file = ZfTestCreate(path);
    ASSERT_GE(zfCloseFile(file), 0);
    zf_hid_t reopened = -1;
    EXPECT_GT(zfOpenFile(path.c_str(), &reopened, true), 0);
    zfCloseFile(reopened);
    struct stat info {};
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(ZfFile, FilesOpenedForWritingAreNotAbandoned) {
    ScratchFolder folder;
    const auto path = folder.Path() / "model.h5";
    ASSERT_GE(zfCloseFile(ZfTestCreate(path)), 0);
    zf_hid_t file = -1;
    ASSERT_GT(zfOpenFile(path.c_str(), &file, false), 0);
    EXPECT_EQ(zfAbandonFile(file), 0);
    EXPECT_GE(zfCloseFile(file), 0);
}

} // namespace
