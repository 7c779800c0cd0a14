#include "Shared1/binary_io/ByteSwap.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <numeric>

namespace {

template <class T> std::array<unsigned char, sizeof(T)> BytesOf(T value) {
    std::array<unsigned char, sizeof(T)> bytes;
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

} // namespace

TEST(ByteSwap, IntegersTurnAroundAndBack) {
    EXPECT_EQ(zyl::ByteSwap32(0x01020304u), 0x04030201u);
    EXPECT_EQ(zyl::ByteSwap32(zyl::ByteSwap32(0x89ABCDEFu)), 0x89ABCDEFu);
    EXPECT_EQ(zyl::ByteSwap16(0x0102), 0x0201);
    EXPECT_EQ(zyl::ByteSwap16(0xFF00), 0x00FF);
}

TEST(ByteSwap, RealsReverseTheirBytesInMemory) {
    const double swapped = zyl::ByteSwapDouble(1.0);
    EXPECT_EQ(BytesOf(swapped), (std::array<unsigned char, 8>{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(zyl::ByteSwapDouble(swapped), 1.0);
    const float swappedFloat = zyl::ByteSwapFloat(1.0f);
    EXPECT_EQ(BytesOf(swappedFloat), (std::array<unsigned char, 4>{0x3F, 0x80, 0, 0}));
    EXPECT_EQ(zyl::ByteSwapFloat(swappedFloat), 1.0f);
    EXPECT_EQ(zyl::ByteSwapReal16(), 0.0);
}

TEST(ByteSwap, ReverseBytesInPlaceForAnyLength) {
    char five[] = {'A', 'B', 'C', 'D', 'E'};
    zyl::ReverseBytes(five, 5);
    EXPECT_EQ(std::string(five, 5), "EDCBA");
    zyl::ReverseBytes(five, 0);
    zyl::ReverseBytes(five, -3);
    EXPECT_EQ(std::string(five, 5), "EDCBA");
    zyl::ReverseBytes(five, 2);
    EXPECT_EQ(std::string(five, 5), "DECBA");

    // Longer than the 56 bytes the old fixed copy held.
    std::vector<unsigned char> long_(300);
    std::iota(long_.begin(), long_.end(), 0);
    zyl::ReverseBytes(long_.data(), 200);
    EXPECT_EQ(long_[0], 199);
    EXPECT_EQ(long_[199], 0);
    EXPECT_EQ(long_[200], 200);
}
