#include "Shared1/latlon/WktRegistry.h"

#include "support/ProjectionRecords.h"

#include <gtest/gtest.h>

using zyl::latlon::AddWktKeyAttrs;
using zyl::latlon::RegisterWktSystem;
using zyl::latlon::WktContentKey;
using zyl::latlon::WktSystemOfRecord;

namespace {

GmProjection WktRecord(uint64_t key) {
    GmProjection record = GmMakeProjection(GM_PRJ_WKT, -1, GM_PRJ_UNIT_METERS);
    AddWktKeyAttrs(record, key);
    return record;
}

} // namespace

TEST(WktRegistry, KeysDependOnTheTextAlone) {
    // Published FNV-1a 64 values, so a key means the same in every process.
    EXPECT_EQ(0xcbf29ce484222325ull, WktContentKey(""));
    EXPECT_EQ(0xaf63dc4c8601ec8cull, WktContentKey("a"));
    EXPECT_NE(WktContentKey("PROJCS[\"A\"]"), WktContentKey("PROJCS[\"B\"]"));
}

TEST(WktRegistry, AKeyKeepsTheFirstTextItWasGiven) {
    const uint64_t key = 0xFFFE'0001'8000'7FFFull;
    EXPECT_FALSE(WktSystemOfRecord(WktRecord(key)));
    ASSERT_TRUE(RegisterWktSystem(key, {"GEOGCS[\"One\"]", "One", "D_One"}));
    EXPECT_TRUE(RegisterWktSystem(key, {"GEOGCS[\"One\"]", "One", "D_One"}));
    EXPECT_FALSE(RegisterWktSystem(key, {"GEOGCS[\"Two\"]", "Two", "D_Two"}));

    std::optional<zyl::latlon::WktSystem> found = WktSystemOfRecord(WktRecord(key));
    ASSERT_TRUE(found);
    EXPECT_EQ("GEOGCS[\"One\"]", found->wkt);
    EXPECT_EQ("One", found->name);
    EXPECT_EQ("D_One", found->datumName);

    // Only a whole key of a WKT record names the system.
    GmProjection other = WktRecord(key);
    other.mProjSys = GM_PRJ_EPSG;
    EXPECT_FALSE(WktSystemOfRecord(other));
    GmProjection cut = WktRecord(key);
    cut.mNumAttrs = GM_WKT_KEY_PARTS - 1;
    EXPECT_FALSE(WktSystemOfRecord(cut));
    GmProjection fractional = WktRecord(key);
    fractional.mAttrList[0].mValue += 0.5;
    EXPECT_FALSE(WktSystemOfRecord(fractional));
}

TEST(WktRegistry, SystemsWhoseKeysDifferNeverCompareEqual) {
    // Attribute values compare with a relative tolerance; the key's parts
    // are small enough that neighbouring keys still differ.
    const uint64_t key = 0xFFFF'FFFF'FFFF'FFFEull;
    EXPECT_TRUE(yvd_test::Global(WktRecord(key)) == yvd_test::Global(WktRecord(key)));
    for (uint64_t step : {1ull, 1ull << 16, 1ull << 32, 1ull << 48})
        EXPECT_FALSE(yvd_test::Global(WktRecord(key)) == yvd_test::Global(WktRecord(key - step)))
            << step;
}
