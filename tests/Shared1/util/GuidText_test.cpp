#include "Shared1/util/GuidText.h"

#include "platform/mfc/Uuid.h"

#include <gtest/gtest.h>

TEST(GuidText, FieldsInOrderLowerCase) {
    EXPECT_EQ(gnGuidToText(GUID{}), "00000000-0000-0000-0000-000000000000");
    const GUID guid{0x1A2B3C4D, 0xABCD, 0x0EF1, {0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x01, 0x02, 0xFF}};
    int status = -1;
    EXPECT_EQ(gnGuidToText(guid, &status), "1a2b3c4d-abcd-0ef1-dead-beef000102ff");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(gnGuidToString(guid), "1a2b3c4d-abcd-0ef1-dead-beef000102ff");
    std::string text;
    EXPECT_TRUE(gnTryGuidToText(text, guid));
    EXPECT_EQ(text, "1a2b3c4d-abcd-0ef1-dead-beef000102ff");
    CString cstring("old");
    EXPECT_TRUE(gnTryGuidToString(cstring, guid));
    EXPECT_EQ(cstring, "1a2b3c4d-abcd-0ef1-dead-beef000102ff");
}

TEST(GuidText, NewGuidsDifferAndRoundTrip) {
    GUID a{};
    GUID b{};
    ASSERT_EQ(UuidCreate(&a), 0);
    ASSERT_EQ(UuidCreate(&b), 0);
    EXPECT_NE(gnGuidToText(a), gnGuidToText(b));
    EXPECT_EQ(gnGuidToText(a)[14], '4'); // a random (version 4) UUID
    uuid_t bytes;
    UuidFromGuid(a, bytes);
    const GUID back = GuidFromUuid(bytes);
    EXPECT_EQ(gnGuidToText(back), gnGuidToText(a));
}
