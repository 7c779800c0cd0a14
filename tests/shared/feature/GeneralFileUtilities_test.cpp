#include "shared/feature/GeneralFileUtilities.h"

#include "Shared1/filesystem/ProgramAbbreviation.h"
#include "Shared1/filesystem/TempDirectory.h"
#include "shared/general/gen_messages.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

TEST(GeneralFileUtilities, FileReadableOnlyForFilesThatOpen) {
    yvd_test::ScratchFolder scratch;
    const auto file = scratch.Write("present.txt", "x");
    const auto unreadable = scratch.Write("locked.txt", "x");
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);

    EXPECT_TRUE(gnFileReadable(file.string()));
    EXPECT_TRUE(gnFileReadable(file.c_str()));
    EXPECT_FALSE(gnFileReadable((scratch.Path() / "missing.txt").string()));
    EXPECT_FALSE(gnFileReadable(scratch.Path().string()));
    EXPECT_FALSE(gnFileReadable(static_cast<const char *>(nullptr)));
    // root reads whatever the permissions say.
    if (geteuid() != 0) {
        EXPECT_FALSE(gnFileReadable(unreadable.string()));
    }
}

TEST(GeneralFileUtilities, NoSpaceLeftWarnsOnceAfterAFullDevice) {
    std::vector<std::string> shown;
    gnGetMessageHooks().showMessage = [&shown](int kind, const std::string &text) {
        shown.push_back(std::to_string(kind) + " " + text);
    };
    std::FILE *full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    std::fputs("x", full);
    errno = 0;
    std::fflush(full);
    gnReportNoSpaceLeft(full);
    gnReportNoSpaceLeft(full);
    std::fclose(full);
    errno = 0;
    gnReportNoSpaceLeft(nullptr);
    gnGetMessageHooks() = gnMessageHooks();
    EXPECT_EQ(shown, std::vector<std::string>({"2 Error: No space left on device!"}));
}

TEST(GeneralFileUtilities, CopyRespectsFailIfExists) {
    yvd_test::ScratchFolder scratch;
    const auto source = scratch.Write("a.txt", "new");
    const auto target = scratch.Write("b.txt", "old");
    EXPECT_FALSE(gnCopyFile(source.string(), target.string(), true));
    EXPECT_TRUE(gnCopyFile(source.string(), target.string(), false));
    EXPECT_EQ(std::filesystem::file_size(target), 3u);
    EXPECT_FALSE(gnCopyFile((scratch.Path() / "missing").string(), target.string(), false));
}

TEST(GeneralFileUtilities, NestedFoldersAreMadeFromTheTop) {
    yvd_test::ScratchFolder scratch;
    const std::string nested = (scratch.Path() / "a" / "b" / "c").string();
    EXPECT_EQ(0, gnMakeDirectories(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(1, gnMakeDirectories(nested + "/"));
}

TEST(GeneralFileUtilities, AppFolderIsTheLeadingPartOfTheAppPath) {
    std::string path, folder;
    gnGetAppPath(path);
    gnGetAppFolder(folder);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ('/', folder.back());
    EXPECT_EQ(0u, path.find(folder));
    EXPECT_EQ(std::string::npos, path.find('/', folder.size()));
}

TEST(GeneralFileUtilities, TempFolderIsCustomUnlessTempNamesIt) {
    std::string folder;
    ASSERT_TRUE(zyl_filesystem::InitTempDirectory(folder));
    const char *saved = std::getenv("TEMP");
    const std::string savedValue = saved ? saved : "";
    std::string shouted = folder;
    for (char &c : shouted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string unterminated = folder.substr(0, folder.size() - 1);
    const struct {
        const char *temp;
        bool custom;
    } cases[] = {{nullptr, false},
                 {"", false},
                 {folder.c_str(), false},
                 {unterminated.c_str(), false},
                 {shouted.c_str(), shouted != folder},
                 {"/somewhere/else", true}};
    for (const auto &c : cases) {
        const std::string temp = c.temp ? c.temp : "(unset)";
        if (c.temp)
            setenv("TEMP", c.temp, 1);
        else
            unsetenv("TEMP");
        EXPECT_EQ(c.custom, gnTempFolderIsCustom()) << temp;
    }
    if (saved)
        setenv("TEMP", savedValue.c_str(), 1);
    else
        unsetenv("TEMP");
}

TEST(GeneralFileUtilities, StaleTempEntriesOfEndedProcessesGo) {
    std::string folder;
    ASSERT_TRUE(zyl_filesystem::InitTempDirectory(folder));
    const std::string prefix = folder + zyl_filesystem::GetProgramAbbreviation() + "_";
    // Above any process id the system hands out.
    const std::string stale = prefix + "4194305999";
    const std::string running = prefix + std::to_string(getpid());
    const std::string unnumbered = prefix + "x" + std::to_string(getpid());
    // The running entry may be this process's own temporary folder.
    const bool runningExisted = std::filesystem::exists(running);
    for (const std::string &entry : {stale, running, unnumbered})
        std::filesystem::create_directories(entry + "/inner");
    gnRemoveStaleTempFolders();
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(running + "/inner"));
    EXPECT_TRUE(std::filesystem::exists(unnumbered));
    std::filesystem::remove_all(runningExisted ? running + "/inner" : running);
    std::filesystem::remove_all(unnumbered);
}

TEST(GeneralFileUtilities, OutputFamilyTakesTheBaseOfTheChosenName) {
    const std::vector<std::string> endings{".prj", ".web.dat"};
    const struct {
        const char *chosen;
        const char *first;
    } cases[] = {{"run.prj", "/d/run.prj"},
                 {"run.web.dat", "/d/run.prj"},
                 {"run.other", "/d/run.prj"},
                 {"run", "/d/run.prj"},
                 {"a.prj.b.prj", "/d/a.prj.b.prj"}};
    for (const auto &c : cases) {
        const gnOutputFiles outputs = gnOutputFilesFor("/d/", c.chosen, endings, 0b10);
        ASSERT_EQ(2u, outputs.paths.size());
        EXPECT_EQ(c.first, outputs.paths[0]) << c.chosen;
        EXPECT_EQ(outputs.question, "Create the following file(s)?\n\n" + outputs.paths[1] + "\n");
    }
}
