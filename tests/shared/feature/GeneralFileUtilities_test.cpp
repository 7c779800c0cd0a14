#include "shared/feature/GeneralFileUtilities.h"
#include "shared/general/gen_messages.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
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
