#include "shared/feature/GeneralFileUtilities.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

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
