#include "Shared1/filesystem/TempDirectory.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Folder(const fs::path &path) { return path.string() + "/"; }

// Records the errors shown and answers the folder chooser from a list;
// restores TMPDIR and the working directory at the end.
class TempFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const char *tmpdir = std::getenv("TMPDIR");
        if (tmpdir)
            savedTmpdir = tmpdir;
        hadTmpdir = tmpdir != nullptr;
        savedWorkingDirectory = fs::current_path();
        zyl_filesystem::TempDirectoryHooks &hooks = zyl_filesystem::GetTempDirectoryHooks();
        hooks.showError = [this](const std::string &text) { errors.push_back(text); };
        hooks.chooseFolder = [this](const std::string &title, std::string &folder) {
            titles.push_back(title);
            if (choices.empty())
                return false;
            folder = choices.front();
            choices.erase(choices.begin());
            return true;
        };
        // Pin the base to a folder of this test.
        zyl_filesystem::SetUserTempDirectory(scratch.Path().c_str());
    }
    void TearDown() override {
        if (hadTmpdir)
            setenv("TMPDIR", savedTmpdir.c_str(), 1);
        else
            unsetenv("TMPDIR");
        fs::current_path(savedWorkingDirectory);
        zyl_filesystem::GetTempDirectoryHooks() = zyl_filesystem::TempDirectoryHooks();
        zyl_filesystem::StoredTempDirectorySetting = nullptr;
        zyl_filesystem::SetUserTempDirectory("__NOT_DEFINED__");
    }

    // Makes the next base come from TMPDIR: the base settled before
    // vanishes. Returns the error that the next call shows for it.
    std::string LoseBase() {
        std::string lost;
        {
            yvd_test::ScratchFolder gone;
            zyl_filesystem::SetUserTempDirectory(gone.Path().c_str());
            EXPECT_TRUE(zyl_filesystem::InitTempDirectory(lost));
            zyl_filesystem::SetUserTempDirectory("__NOT_DEFINED__");
        }
        return "Permission to write to " + lost + " for temp files was lost.";
    }

    yvd_test::ScratchFolder scratch;
    std::vector<std::string> errors;
    std::vector<std::string> titles;
    std::vector<std::string> choices;
    std::string savedTmpdir;
    bool hadTmpdir = false;
    fs::path savedWorkingDirectory;
};

} // namespace

TEST_F(TempFolder, UserFolderGainsItsSeparatorAndStaysBase) {
    std::string base;
    EXPECT_TRUE(zyl_filesystem::InitTempDirectory(base));
    EXPECT_EQ(base, Folder(scratch.Path()));
    EXPECT_EQ(zyl_filesystem::UserTempDirectory(nullptr), Folder(scratch.Path()));
    EXPECT_TRUE(fs::is_empty(scratch.Path())) << "the probe is removed";
    EXPECT_TRUE(errors.empty());
}

TEST_F(TempFolder, UnwritableUserFolderIsForgottenAndTmpdirTried) {
    yvd_test::ScratchFolder environment;
    setenv("TMPDIR", environment.Path().c_str(), 1);
    const std::string missing = (scratch.Path() / "missing").string();
    zyl_filesystem::SetUserTempDirectory(missing.c_str());

    std::string base;
    EXPECT_TRUE(zyl_filesystem::InitTempDirectory(base));
    EXPECT_EQ(base, Folder(environment.Path()));
    EXPECT_EQ(errors, std::vector<std::string>{"No write permissions in specified directory " +
                                               missing + "/ for temp files."});
    EXPECT_EQ(zyl_filesystem::UserTempDirectory(nullptr), "__NOT_DEFINED__");
    EXPECT_TRUE(fs::is_empty(environment.Path()));

    // Settled: a second call keeps it even when TMPDIR changes.
    setenv("TMPDIR", scratch.Path().c_str(), 1);
    EXPECT_TRUE(zyl_filesystem::InitTempDirectory(base));
    EXPECT_EQ(base, Folder(environment.Path()));
}

TEST_F(TempFolder, LostBaseFallsBackToTmpdir) {
    setenv("TMPDIR", scratch.Path().c_str(), 1);
    const std::string lost = LoseBase();
    std::string base;
    EXPECT_TRUE(zyl_filesystem::InitTempDirectory(base));
    EXPECT_EQ(base, Folder(scratch.Path()));
    EXPECT_EQ(errors, std::vector<std::string>{lost});
}

TEST_F(TempFolder, WithoutTmpdirTheBaseIsSlashTmp) {
    unsetenv("TMPDIR");
    LoseBase();
    std::string base;
    EXPECT_TRUE(zyl_filesystem::InitTempDirectory(base));
    EXPECT_EQ(base, "/tmp/");
}

TEST_F(TempFolder, UnwritableTmpdirAsksForFoldersUntilOneIsWritable) {
    // Scratch folders are made under TMPDIR, so before it goes missing.
    const std::string lost = LoseBase();
    yvd_test::ScratchFolder chosen;
    const std::string missing = (scratch.Path() / "nothing").string();
    setenv("TMPDIR", missing.c_str(), 1);
    choices = {(scratch.Path() / "also-missing").string(), chosen.Path().string()};

    std::string base;
    EXPECT_TRUE(zyl_filesystem::InitTempDirectory(base));
    EXPECT_EQ(base, Folder(chosen.Path()));
    const std::string please =
        ".  Please select the path of a directory on your computer that has read/write "
        "permissions.";
    EXPECT_EQ(errors, (std::vector<std::string>{
                          lost, "You do not have write permissions in " + missing + "/" + please,
                          "You do not have write permissions in " +
                              Folder(scratch.Path() / "also-missing") + please}));
    EXPECT_EQ(titles, std::vector<std::string>(2, "Select a temp directory"));
    EXPECT_EQ(fs::current_path(), chosen.Path());
}

TEST_F(TempFolder, CancelledChoiceGivesNoFolder) {
    LoseBase();
    setenv("TMPDIR", (scratch.Path() / "nothing").c_str(), 1);
    std::string base = "unchanged";
    EXPECT_FALSE(zyl_filesystem::InitTempDirectory(base));
    EXPECT_EQ(base, "unchanged");
    EXPECT_EQ(titles.size(), 1u);

    std::string folder = "unchanged";
    EXPECT_FALSE(zyl_filesystem::TempDirectory(folder));
    EXPECT_EQ(folder, "unchanged");
    EXPECT_THROW(zyl_filesystem::TempDirectoryStd(), int);
}

TEST_F(TempFolder, PrivateFolderIsOursAlone) {
    const std::string program = fs::read_symlink("/proc/self/exe").filename().string();
    std::string prefix = program.substr(0, 3);
    for (char &c : prefix)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(zyl_filesystem::ProgramNamePrefix(), prefix);

    const std::string expected =
        Folder(scratch.Path()) + prefix + "_" + std::to_string(getpid()) + "/";
    const mode_t oldMask = umask(0077);
    std::string folder;
    EXPECT_TRUE(zyl_filesystem::TempDirectory(folder));
    umask(oldMask);
    EXPECT_EQ(folder, expected);
    struct stat status;
    ASSERT_EQ(lstat(folder.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    EXPECT_EQ(zyl_filesystem::TempDirectoryStd(), expected);
    EXPECT_TRUE(zyl_filesystem::FolderIsWritable(folder));
}

TEST_F(TempFolder, ForeignOrOpenFolderUnderThePrivateNameIsRefused) {
    const std::string name = zyl_filesystem::ProgramNamePrefix() + "_" + std::to_string(getpid());
    const fs::path place = scratch.Path() / name;
    yvd_test::ScratchFolder elsewhere;
    std::string folder = "unchanged";

    fs::create_directory_symlink(elsewhere.Path(), place);
    EXPECT_FALSE(zyl_filesystem::TempDirectory(folder)) << "a link";
    fs::remove(place);

    fs::create_directory(place);
    fs::permissions(place, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
    EXPECT_FALSE(zyl_filesystem::TempDirectory(folder)) << "open to others";
    if (geteuid() == 0) {
        fs::permissions(place, fs::perms::owner_all);
        ASSERT_EQ(chown(place.c_str(), 12345, 12345), 0);
        EXPECT_FALSE(zyl_filesystem::TempDirectory(folder)) << "someone else's";
    }
    EXPECT_EQ(folder, "unchanged");
}

TEST_F(TempFolder, FolderIsWritableProbes) {
    EXPECT_FALSE(zyl_filesystem::FolderIsWritable(""));
    EXPECT_FALSE(zyl_filesystem::FolderIsWritable((scratch.Path() / "missing").string()));
    EXPECT_TRUE(zyl_filesystem::FolderIsWritable(scratch.Path().string()));
    EXPECT_TRUE(zyl_filesystem::FolderIsWritable(Folder(scratch.Path())));
    EXPECT_TRUE(fs::is_empty(scratch.Path()));
}

TEST_F(TempFolder, UserFolderTextIsKeptWhole) {
    const std::string longText(250, 'd');
    EXPECT_EQ(zyl_filesystem::UserTempDirectory(longText.c_str()), longText);
    EXPECT_EQ(zyl_filesystem::UserTempDirectory(nullptr), longText);
}

TEST_F(TempFolder, StoredSettingBecomesTheUserFolder) {
    zyl_filesystem::SetUserTempDirectory("__NOT_DEFINED__");
    zyl_filesystem::LoadUserTempDirectorySetting();
    EXPECT_EQ(zyl_filesystem::UserTempDirectory(nullptr), "__NOT_DEFINED__");

    zyl_filesystem::StoredTempDirectorySetting = [] { return std::optional<std::string>(); };
    zyl_filesystem::LoadUserTempDirectorySetting();
    EXPECT_EQ(zyl_filesystem::UserTempDirectory(nullptr), "__NOT_DEFINED__");

    zyl_filesystem::StoredTempDirectorySetting = [] {
        return std::optional<std::string>("Q:\\scratch");
    };
    zyl_filesystem::LoadUserTempDirectorySetting();
    EXPECT_EQ(zyl_filesystem::UserTempDirectory(nullptr), "__NOT_DEFINED__") << "no drive Q:";

    const std::string stored = scratch.Path().string();
    zyl_filesystem::StoredTempDirectorySetting = [stored] {
        return std::optional<std::string>(stored);
    };
    zyl_filesystem::LoadUserTempDirectorySetting();
    std::string base;
    EXPECT_TRUE(zyl_filesystem::InitTempDirectory(base));
    EXPECT_EQ(base, Folder(scratch.Path()));
}
