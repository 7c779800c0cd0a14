#include "Shared1/filesystem/FileDialogFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialogFilter, BarsBecomeNulCharacters) {
    const std::string filter = zyl_filesystem::FileDialogFilter("Index map (*.idx)|*.idx||");
    EXPECT_EQ(filter.size(), 25u);
    EXPECT_EQ(filter, std::string("Index map (*.idx)\0*.idx\0\0", 25));
}

TEST(FileDialogFilter, PairsFollowTheFilterOrder) {
    const auto pairs = zyl_filesystem::FileDialogFilterPairs(
        "CE-QUAL-W2 file (*.npt)|*.npt|All Files (*.*)|*.*||");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0],
              std::make_pair(std::string("CE-QUAL-W2 file (*.npt)"), std::string("*.npt")));
    EXPECT_EQ(pairs[1], std::make_pair(std::string("All Files (*.*)"), std::string("*.*")));
    EXPECT_TRUE(zyl_filesystem::FileDialogFilterPairs("").empty());
}

} // namespace
