#include "Shared1/util/FixedChars.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(FixedChars, ReadsFixedFieldsAndStopsAtTheEnd) {
    yvd_test::ScratchFolder scratch;
    const auto path = scratch.Write("fields.txt", "  1.5D+03abc");
    std::FILE *file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char buffer[16];
    zyl::ReadFixedChars(file, 9, buffer);
    EXPECT_STREQ(buffer, "  1.5D+03");
    zyl::FortranExponentToE(buffer, 9);
    EXPECT_EQ(std::strtod(buffer, nullptr), 1500.0);
    zyl::ReadFixedChars(file, 0, buffer);
    EXPECT_STREQ(buffer, "");
    zyl::ReadFixedChars(file, 8, buffer);
    EXPECT_STREQ(buffer, "abc");
    std::fclose(file);
}

TEST(FixedChars, FortranExponentOnlyWithinTheCount) {
    char text[] = "1d2 3D4";
    zyl::FortranExponentToE(text, 3);
    EXPECT_STREQ(text, "1e2 3D4");
    zyl::FortranExponentToE(text, 100);
    EXPECT_STREQ(text, "1e2 3E4");
}
