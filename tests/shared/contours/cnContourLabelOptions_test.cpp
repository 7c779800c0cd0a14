#include "shared/contours/cnContourLabelOptions.h"

#include "Shared1/settings/SettingsAccess.h"
#include "Shared1/settings/SettingsFile.h"

#include <gtest/gtest.h>

namespace {

class ContourLabelSettings : public ::testing::Test {
  protected:
    ContourLabelSettings() { stClearModules(false); }
    ~ContourLabelSettings() override { stClearModules(false); }
};

TEST_F(ContourLabelSettings, DefaultsAndARoundTripThroughTheSection) {
    cnContourLabelOptions options(false);
    cnInitLabelOptions(options);
    EXPECT_TRUE(options.labelatt.on);
    EXPECT_EQ(options.labelatt.type, zyl::TEXT_ATT);
    EXPECT_EQ(options.LBEvery, 1);
    EXPECT_EQ(options.LBDefaultCLR, 1);
    EXPECT_EQ(options.LBSpacing, 1.0);
    EXPECT_EQ(options.labelatt.u.kind4.first, 1);
    EXPECT_EQ(options.labelatt.u.kind4.second, 0);

    options.LBIntvl = 4;
    options.LBDigits = 3;
    options.LBEvery = 2;
    options.LBStart = 1;
    options.LBSpacing = 250.5;
    options.LBSPrecise = true;
    options.LBParallel = 1;
    options.LBDefaultCLR = 0;
    options.labelatt.color = zyl::Color4{10, 20, 30, 0};
    options.labelatt.u.text.scientific = true;
    options.labelatt.m_font->kind = zyl::Font::STOCK2;
    cnSerializeContourLabelOptions(options, true);
    int every = 0;
    EXPECT_TRUE(stGetIntSetting("ContourLabels", "LBEvery", every, false, false));
    EXPECT_EQ(every, 2);

    cnContourLabelOptions read;
    const auto sharedFont = read.labelatt.m_font;
    cnSerializeContourLabelOptions(read, false);
    EXPECT_EQ(read.LBIntvl, 4);
    EXPECT_EQ(read.LBDigits, 3);
    EXPECT_EQ(read.LBEvery, 2);
    EXPECT_EQ(read.LBStart, 1);
    EXPECT_EQ(read.LBSpacing, 250.5);
    EXPECT_TRUE(read.LBSPrecise);
    EXPECT_EQ(read.LBParallel, 1);
    EXPECT_EQ(read.LBDefaultCLR, 0);
    EXPECT_EQ(read.labelatt.color.g, 20);
    EXPECT_TRUE(read.labelatt.u.text.scientific);
    EXPECT_EQ(read.labelatt.m_font->kind, zyl::Font::STOCK2);
    EXPECT_EQ(sharedFont->kind, zyl::Font::DEFAULT) << "a font read is the record's own";
}

TEST_F(ContourLabelSettings, AReadKeepsMissingKeysTakesTheLastDuplicateAndNoStepBelowOne) {
    stSetIntSetting("ContourLabels", "LBEvery", 0);
    stSetIntSetting("ContourLabels", "LBAFillPattern", 7);
    stSetIntSetting("ContourLabels", "LBASpacing", 9);
    stSetIntSetting("ContourLabels", "LBALineStyle", 4);
    stSetIntSetting("ContourLabels", "LBAFill", 2);
    cnContourLabelOptions read;
    read.LBDigits = 5;
    read.labelatt.m_font->kind = zyl::Font::STOCK1;
    cnSerializeContourLabelOptions(read, false);
    EXPECT_EQ(read.LBEvery, 1);
    EXPECT_EQ(read.LBDigits, 5);
    EXPECT_EQ(read.labelatt.m_font->kind, zyl::Font::STOCK1);
    EXPECT_EQ(read.labelatt.u.kind4.first, 9);
    EXPECT_EQ(read.labelatt.u.kind4.second, 2);

    stSetIntSetting("ContourLabels", "LBEvery", -3);
    cnSerializeContourLabelOptions(read, false);
    EXPECT_EQ(read.LBEvery, 1);
}

} // namespace
