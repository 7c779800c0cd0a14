#include "Shared1/filesystem/Directories.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <unistd.h>

namespace {

// Restores the working directory at the end of a test.
class KeepWorkingDirectory {
  public:
    KeepWorkingDirectory() : m_saved(std::filesystem::current_path()) {}
    ~KeepWorkingDirectory() { std::filesystem::current_path(m_saved); }

  private:
    std::filesystem::path m_saved;
};

} // namespace

TEST(Directories, FileExists) {
    yvd_test::ScratchFolder scratch;
    EXPECT_TRUE(zyl_filesystem::FileExists(scratch.Write("a.txt", "x").string()));
    EXPECT_TRUE(zyl_filesystem::FileExists(scratch.Path().string()));
    EXPECT_FALSE(zyl_filesystem::FileExists((scratch.Path() / "missing").string()));
    EXPECT_FALSE(zyl_filesystem::FileExists(""));
}

TEST(Directories, CurrentDirectoryEndsWithOneSeparator) {
    KeepWorkingDirectory keep;
    yvd_test::ScratchFolder scratch;
    std::string directory = "unchanged";

    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(zyl_filesystem::CurrentDirectory(directory), 0);
    EXPECT_EQ(directory, "/");

    ASSERT_EQ(zyl_filesystem::SetCurrentDirectory(scratch.Path().c_str()), 0);
    EXPECT_EQ(zyl_filesystem::CurrentDirectoryCString(directory), 0);
    EXPECT_EQ(directory, scratch.Path().string() + "/");

    char buffer[4096];
    EXPECT_EQ(zyl_filesystem::CurrentDirectoryChars(buffer, sizeof buffer), 0);
    EXPECT_EQ(std::string(buffer), scratch.Path().string() + "/");
    char small[4] = "abc";
    EXPECT_EQ(zyl_filesystem::CurrentDirectoryChars(small, sizeof small), 1);
    EXPECT_EQ(std::string(small), "");

    EXPECT_EQ(zyl_filesystem::SetCurrentDirectory((scratch.Path() / "missing").c_str()), 1);
    EXPECT_EQ(zyl_filesystem::SetCurrentDirectory(nullptr), 1);
}

TEST(Directories, CurrentDirectoryFailureLeavesOrEmptiesTheText) {
    KeepWorkingDirectory keep;
    std::filesystem::path gone;
    {
        yvd_test::ScratchFolder scratch;
        gone = scratch.Path();
        ASSERT_EQ(chdir(gone.c_str()), 0);
    }
    std::string directory = "unchanged";
    EXPECT_EQ(zyl_filesystem::CurrentDirectory(directory), 1);
    EXPECT_EQ(directory, "unchanged");
    EXPECT_EQ(zyl_filesystem::CurrentDirectoryCString(directory), 1);
    EXPECT_EQ(directory, "");
}

TEST(Directories, ProgramFileAndFolderKeepTheirCase) {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(zyl_filesystem::ProgramFilePath(), program.string());
    EXPECT_EQ(zyl_filesystem::ProgramDirectory(), program.parent_path().string() + "/");

    std::string path;
    EXPECT_EQ(zyl_filesystem::ModuleFileName(path, 4096, nullptr), program.string().size());
    EXPECT_EQ(path, program.string());
    EXPECT_EQ(zyl_filesystem::ModuleFileName(path, 5, nullptr), 5u);
    EXPECT_EQ(path, program.string().substr(0, 5));

    void *library = dlopen("libz.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        library = dlopen("libz.so.1", RTLD_NOW);
    ASSERT_NE(library, nullptr);
    EXPECT_GT(zyl_filesystem::ModuleFileName(path, 4096, library), 0u);
    EXPECT_NE(path.find("libz.so.1"), std::string::npos) << path;
    dlclose(library);
}

TEST(Directories, MakeDirectoryResultCodes) {
    yvd_test::ScratchFolder scratch;
    const std::string folder = (scratch.Path() / "new").string();
    EXPECT_EQ(zyl_filesystem::MakeDirectory(folder.c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(zyl_filesystem::MakeDirectory(folder.c_str()), 1);
    EXPECT_EQ(zyl_filesystem::MakeDirectory((scratch.Path() / "missing/new").c_str()), 4);
    if (geteuid() != 0) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
        EXPECT_EQ(zyl_filesystem::MakeDirectory((folder + "/denied").c_str()), 2);
    }
}
