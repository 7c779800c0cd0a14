#include "shared/general/gnAppendFile.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

TEST(gnAppendFile, AppendsAndReportsFailure) {
    yvd_test::ScratchFolder folder;
    const auto destination =
        folder.Write("dest.txt", "1 destination file\n2 destination file\n").string();
    const auto source = folder.Write("src.txt", "1 source file\n2 source file\n").string();
    EXPECT_TRUE(gnAppendFile(destination.c_str(), source.c_str()));
    EXPECT_EQ(yvd_test::ReadWholeFile(destination),
              "1 destination file\n2 destination file\n1 source file\n2 source file\n");

    const auto created = (folder.Path() / "new.txt").string();
    EXPECT_TRUE(gnAppendFile(created.c_str(), source.c_str()));
    EXPECT_EQ(yvd_test::ReadWholeFile(created), "1 source file\n2 source file\n");

    const auto missing = (folder.Path() / "missing.txt").string();
    EXPECT_FALSE(gnAppendFile(destination.c_str(), missing.c_str()));
    const auto noFolder = (folder.Path() / "no" / "dest.txt").string();
    EXPECT_FALSE(gnAppendFile(noFolder.c_str(), source.c_str()));
    EXPECT_FALSE(gnAppendFile("/dev/full", source.c_str()));
}
