#include "Shared1/settings/SettingsAccess.h"
#include "Shared1/settings/SettingsFile.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/cnSerializeContourOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kSection = "DEM Contour Options";

class ContourOptionsSettings : public ::testing::Test {
  protected:
    void SetUp() override { stClearModules(false); }
    void TearDown() override { stClearModules(false); }
    static void Put(const char *a_key, const std::string &a_value) {
        ASSERT_TRUE(stWriteSettingsValue(kSection, a_key, a_value, false));
    }
    static std::string Stored(const char *a_key) {
        const stvariablerec *entry = stLookupVariable(kSection, a_key);
        return entry ? entry->value : "<missing>";
    }
};

} // namespace

TEST_F(ContourOptionsSettings, WrittenOptionsReadBackIntoDefaults) {
    cnContourOptions written;
    written.display = false;
    written.contourmethod = 2;
    written.numinterval = 3;
    written.datamin = -2.5;
    written.rangemax = 1234.125;
    written.bold = true;
    written.boldstart = 2;
    written.boldevery = 4;
    written.color = {10, 20, 30};
    written.contoursatt.color = zyl::Color4{200, 100, 50, 0};
    written.contoursatt.u.line.style = 3;
    written.values = {0.5, 1.5, 2.5};
    written.colors = {{1, 2, 3}, {250, 0, 7}};
    cnSerializeContourOptions(written, true, kSection);

    cnContourOptions read;
    cnSerializeContourOptions(read, false, kSection);
    EXPECT_FALSE(read.display);
    EXPECT_EQ(read.contourmethod, 2);
    EXPECT_EQ(read.numinterval, 3);
    EXPECT_EQ(read.datamin, -2.5);
    EXPECT_EQ(read.rangemax, 1234.125);
    EXPECT_TRUE(read.bold);
    EXPECT_EQ(read.boldstart, 2);
    EXPECT_EQ(read.boldevery, 4);
    EXPECT_EQ(read.color, written.color);
    EXPECT_EQ(read.contoursatt.color, written.contoursatt.color);
    EXPECT_EQ(read.contoursatt.u.line.style, 3);
    EXPECT_EQ(read.values, written.values);
    EXPECT_EQ(read.colors, written.colors);
    EXPECT_EQ(Stored("Color1"), std::to_string(250 | 7 << 16)) << "red in the low byte";
}

TEST_F(ContourOptionsSettings, CountsDecideWhetherValuesAndColorsAreReplaced) {
    cnContourOptions options;
    options.values = {7, 8};
    options.colors = {{1, 1, 1}};
    cnSerializeContourOptions(options, false, kSection);
    EXPECT_EQ(options.values, (std::vector<double>{7, 8})) << "no count keeps the values";

    Put("NumVectorVal", "0");
    cnSerializeContourOptions(options, false, kSection);
    EXPECT_EQ(options.values, (std::vector<double>{7, 8})) << "a count of 0 keeps them too";

    Put("NumVectorVal", "3");
    Put("Value0", "4.5");
    Put("NumColorVal", "2");
    Put("Color1", std::to_string(0x00ff00));
    cnSerializeContourOptions(options, false, kSection);
    EXPECT_EQ(options.values, (std::vector<double>{4.5, 0, 0}));
    const std::vector<std::array<unsigned char, 3>> colors = {{255, 0, 0}, {0, 255, 0}};
    EXPECT_EQ(options.colors, colors) << "missing colours are the value 255";
}

TEST_F(ContourOptionsSettings, TheLineWidthWinsOverTheFillPatternAndBoldEveryIsAtLeastOne) {
    cnContourOptions options;
    options.contoursatt.u.line.width = 4;
    cnSerializeContourOptions(options, true, kSection);
    EXPECT_EQ(Stored("AFillPattern"), "4");
    EXPECT_EQ(Stored("ALineWidth"), "4");

    Put("AFillPattern", "2");
    Put("ALineWidth", "3");
    for (const char *boldevery : {"0", "-3"}) {
        Put("boldevery", boldevery);
        cnSerializeContourOptions(options, false, kSection);
        EXPECT_EQ(options.contoursatt.u.line.width, 3);
        EXPECT_EQ(options.boldevery, 1) << boldevery;
    }
}

TEST(ContourOptionsRecords, CopiesKeepTheirNamesAndForgettingTheDemRecordSelectsTheGeneralOne) {
    cnContourOptions source;
    source.name = "depth";
    source.title = "depth Contour Options";
    source.numinterval = 7;
    source.values = {1, 2};
    cnContourOptions dest;
    dest.name = "mine";
    cnCopyContourOptions(dest, source);
    EXPECT_EQ(dest.name, "mine");
    EXPECT_EQ(dest.title, "General Contour Options");
    EXPECT_EQ(dest.numinterval, 7);
    EXPECT_EQ(dest.values, source.values);

    cnContourOptions fallback;
    cnSelectContourOptions(nullptr, &fallback);
    EXPECT_EQ(cnGetCurrentContourOptions(), &fallback);
    cnContourOptions *dem = cnGetGlobalContourOptions();
    ASSERT_NE(dem, nullptr);
    EXPECT_EQ(cnGetGlobalContourOptions(), dem) << "made once";
    cnSetGlobalContourOptions(nullptr);
    EXPECT_EQ(cnGetCurrentContourOptions(), cnGetGeneralContourOptions());
    EXPECT_EQ(cnGetContourMethod(nullptr), cnGetGeneralContourOptions()->contourmethod);
}
