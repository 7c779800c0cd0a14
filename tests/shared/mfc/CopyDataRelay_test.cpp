#include "shared/mfc/CopyDataRelay.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A record whose block has the given length, filled with the parameters.
std::string RecordWithBlock(std::uint64_t message, std::uint32_t blockLength) {
    std::string record(kRelayHeaderSize + blockLength, '\0');
    std::memcpy(record.data(), &message, 8);
    std::memcpy(record.data() + 8, &blockLength, 4);
    return record;
}

TEST(CopyDataRelay, TakesSixteenByteBlocksOfNumberMessages) {
    const auto relayed = ParseRelayRecord(MakeRelayRecord(1130, 7, -3));
    ASSERT_TRUE(relayed.has_value());
    EXPECT_EQ(relayed->message, 1130);
    EXPECT_EQ(relayed->wParam, 7);
    EXPECT_EQ(relayed->lParam, -3);
}

TEST(CopyDataRelay, RefusesOtherBlockLengthsAndAddressMessages) {
    for (std::uint32_t length : {0u, 12u, 20u})
        EXPECT_FALSE(ParseRelayRecord(RecordWithBlock(1086, length))) << length;
    std::string shortRecord = MakeRelayRecord(1086, 1, 2);
    shortRecord.pop_back();
    EXPECT_FALSE(ParseRelayRecord(shortRecord));
    EXPECT_FALSE(ParseRelayRecord(MakeRelayRecord(1086, 1, 2) + "x"));
    EXPECT_FALSE(ParseRelayRecord("short"));
    for (int addressMessage : {1084, 1087, 1135, 1324, 0x0362})
        EXPECT_FALSE(ParseRelayRecord(MakeRelayRecord(addressMessage, 1, 2))) << addressMessage;
}

} // namespace
