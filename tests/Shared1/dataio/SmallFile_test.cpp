#include "Shared1/dataio/SmallFile.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

TEST(SmallFile, OpenMeasureAndClose) {
    yvd_test::ScratchFolder folder;
    zyl::SmallFile file;
    EXPECT_TRUE(file.IsClosed());
    EXPECT_EQ(file.Size(), -1);
    file.Open((folder.Path() / "missing").string(), std::string("rb"));
    EXPECT_TRUE(file.IsClosed());
    EXPECT_EQ(file.Size(), -1);

    file.Open(folder.Write("empty", "").string(), std::string("rb"));
    ASSERT_FALSE(file.IsClosed());
    EXPECT_EQ(file.Size(), 0);
    EXPECT_EQ(std::fgetc(file.File()), EOF);

    // Opening another file closes the first; the stream starts at its beginning.
    file.Open(folder.Write("ten", "0123456789").c_str(), "r");
    ASSERT_FALSE(file.IsClosed());
    EXPECT_EQ(file.Size(), 10);
    EXPECT_EQ(std::fgetc(file.File()), '0');
    EXPECT_EQ(file.Close(), 0);
    EXPECT_TRUE(file.IsClosed());
    EXPECT_EQ(file.Size(), -1);
    EXPECT_EQ(file.Close(), 0);
}
