#include "Shared1/opengl/GlBits.h"
#include "Shared1/util/CustomMessageException.h"

#include <gtest/gtest.h>

namespace {

using zyl::opengl::GlBits;

TEST(GlBits, AllocatesHeaderAndPixelsOnFirstUse) {
    GlBits bits;
    EXPECT_EQ(bits.Info()->size, 40u);
    EXPECT_EQ(bits.Info()->planes, 1);
    bits.SetSize(4, 2);
    bits.SetBitCount(32);
    EXPECT_EQ(bits.BlockSize(), 0u);
    bits.Pixels()[0] = 9;
    EXPECT_EQ(bits.BlockSize(), 32u + 44u);
    EXPECT_EQ(bits.Info()->imageSize, 32u);
    EXPECT_EQ(bits.Info()->width, 4);

    // The same values keep the block and its pixels.
    bits.SetSize(4, 2);
    bits.SetBitCount(32);
    bits.SetStorage(0);
    EXPECT_EQ(bits.Pixels()[0], 9);

    bits.SetSize(4, 3);
    EXPECT_EQ(bits.BlockSize(), 0u);
    EXPECT_EQ(bits.Pixels()[0], 0);
    EXPECT_EQ(bits.BlockSize(), 48u + 44u);
    bits.SetStorage(1);
    EXPECT_EQ(bits.BlockSize(), 0u);
}

TEST(GlBits, ReportsAPictureTooLargeForMemory) {
    GlBits bits;
    bits.SetSize(2000000000, 2000000000);
    bits.SetBitCount(32);
    try {
        bits.Pixels();
        ADD_FAILURE() << "no throw";
    } catch (const zyl::CustomMessageException &error) {
        EXPECT_STREQ(error.what(), "Cannot allocate enough memory. Try a smaller size.");
    }
}

} // namespace
