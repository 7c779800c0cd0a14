#include "Shared1/filesystem/AtomicFileWrite.h"

#include "support/ChildRun.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::set<std::string> FileNames(const fs::path &folder) {
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

bool Rewrite(const fs::path &path, const std::string &text) {
    zyl_filesystem::AtomicFileWrite write;
    std::FILE *file = write.Open(path);
    return file && std::fputs(text.c_str(), file) >= 0 && write.Commit();
}

} // namespace

// Settings files kept in a dotfiles folder are linked into place, often
// through more than one link.
TEST(AtomicFileWrite, ALinkedFileIsRewrittenWhereItLivesAndStaysLinked) {
    yvd_test::ScratchFolder folder;
    fs::create_directories(folder.Path() / "dotfiles");
    fs::create_directories(folder.Path() / "config");
    const fs::path real = folder.Write("dotfiles/YVD101.INI", "[A]\nB=1\n");
    fs::create_symlink("YVD101.INI", folder.Path() / "dotfiles" / "current.ini");
    const fs::path link = folder.Path() / "config" / "YVD101.INI";
    fs::create_symlink("../dotfiles/current.ini", link);

    ASSERT_TRUE(Rewrite(link, "[A]\nB=2\n"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(yvd_test::ReadWholeFile(real), "[A]\nB=2\n");
    EXPECT_EQ(FileNames(folder.Path() / "dotfiles"),
              (std::set<std::string>{"YVD101.INI", "current.ini"}));
    EXPECT_EQ(FileNames(folder.Path() / "config"), std::set<std::string>{"YVD101.INI"});

    fs::create_symlink("loop", folder.Path() / "loop");
    EXPECT_FALSE(Rewrite(folder.Path() / "loop", "x"));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "loop"));
}

TEST(AtomicFileWrite, TheNewFileIsClosedOnExecAndKeepsModeAndOwner) {
    yvd_test::ScratchFolder folder;
    const fs::path path = folder.Write("shared.txt", "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    constexpr uid_t kOtherUser = 65534;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherUser), 0);
    }

    zyl_filesystem::AtomicFileWrite write;
    std::FILE *file = write.Open(path);
    ASSERT_NE(file, nullptr);
    EXPECT_NE(::fcntl(fileno(file), F_GETFD) & FD_CLOEXEC, 0);
    std::fputs("new", file);
    ASSERT_TRUE(write.Commit());

    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(status.st_uid, kOtherUser);
    }
    EXPECT_EQ(yvd_test::ReadWholeFile(path), "new");
}

TEST(AtomicFileWrite, AFullDiskKeepsTheOldFileAndLeavesNothingBehind) {
    yvd_test::ScratchFolder folder;
    const yvd_test::ChildResult result =
        yvd_test::RunOnSmallDisk(folder.Path(), 64 * 1024, [&folder]() -> std::string {
            const fs::path path = folder.Write("settings.ini", "[A]\nB=1\n");
            if (Rewrite(path, std::string(256 * 1024, 'x')))
                return "the write was reported as done";
            if (yvd_test::ReadWholeFile(path) != "[A]\nB=1\n")
                return "the old file was changed";
            if (FileNames(folder.Path()) != std::set<std::string>{"settings.ini"})
                return "a temporary file was left behind";
            return {};
        });
    if (result.skipped)
        GTEST_SKIP() << result.skipReason;
    EXPECT_EQ(result.failure, "");
}
