#include "Shared1/graphics/vDisplayOptions/VdoAxesValues.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

const std::string kDefaultAxesText =
    "0=enable 0=flyMode 1=tickLocation 2=gridLineLocation 'X-axis'=title 1=showLabels "
    "1=showTicks 1=showMinorTicks 1=showGridLines 255=color 'Y-axis'=title 1=showLabels "
    "1=showTicks 1=showMinorTicks 1=showGridLines 65280=color 'Z-axis'=title 1=showLabels "
    "1=showTicks 1=showMinorTicks 1=showGridLines 16711680=color ";

TEST(VdoAxesValues, DefaultsAndChangedValuesGiveTheirText) {
    EXPECT_EQ(zyl::VdoAxesValues().ToString(), kDefaultAxesText);

    zyl::VdoAxesValues values;
    values.SetFlyMode(1);
    values.SetTickLocation(0);
    values.Axes()[0].SetTitle("A");
    values.Axes()[1].SetTitle("B");
    values.Axes()[2].SetTitle("C");
    values.Axes()[0].SetColor(333);
    values.Axes()[1].SetShowLabels(false);
    EXPECT_EQ(values.ToString(),
              "0=enable 1=flyMode 0=tickLocation 2=gridLineLocation 'A'=title 1=showLabels "
              "1=showTicks 1=showMinorTicks 1=showGridLines 333=color 'B'=title 0=showLabels "
              "1=showTicks 1=showMinorTicks 1=showGridLines 65280=color 'C'=title 1=showLabels "
              "1=showTicks 1=showMinorTicks 1=showGridLines 16711680=color ");
}

TEST(VdoAxesValues, ACopySharesNothingWithItsOriginal) {
    zyl::VdoAxesValues original;
    zyl::VdoAxesValues copy(original);
    copy.SetEnable(true);
    copy.SetFlyMode(2);
    copy.SetTickLocation(1);
    copy.SetGridLineLocation(0);
    zyl::VdoAxesValuesAxis &first = copy.Axes()[0];
    first.SetShowLabels(false);
    first.SetShowTicks(false);
    first.SetShowMinorTicks(false);
    first.SetShowGridLines(false);
    first.SetColor(1971210);
    EXPECT_EQ(original.ToString(), kDefaultAxesText);
    original = copy;
    EXPECT_EQ(original.ToString(), copy.ToString());
    EXPECT_NE(original.ToString(), kDefaultAxesText);
}

TEST(VdoAxesValues, ReadingSetsTheFieldsItReachesAndTheTextComesBack) {
    const std::string text =
        "0=enable 0=flyMode 0=tickLocation 1=gridLineLocation 'D'=title 1=showLabels "
        "1=showTicks 1=showMinorTicks 1=showGridLines 1=color 'E'=title 0=showLabels "
        "0=showTicks 0=showMinorTicks 0=showGridLines 1=color 'F'=title 0=showLabels "
        "0=showTicks 0=showMinorTicks 0=showGridLines 1=color ";
    zyl::VdoAxesValues values;
    std::istringstream stream(text);
    values.FromStream(stream);
    EXPECT_EQ(values.GetTickLocation(), 0);
    EXPECT_EQ(values.GetGridLineLocation(), 1);
    EXPECT_EQ(values.Axes()[2].GetTitle(), "F");
    EXPECT_FALSE(values.Axes()[1].GetShowTicks());
    EXPECT_EQ(values.ToString(), text);

    // A text that ends early: the numbers not reached keep their values, the
    // titles not reached are emptied.
    zyl::VdoAxesValues partial;
    std::istringstream shortStream("1=enable 3=flyMode 0=tickLocation 1=gridLineLocation 'P'=title "
                                   "0=showLabels");
    partial.FromStream(shortStream);
    EXPECT_EQ(partial.ToString(),
              "1=enable 3=flyMode 0=tickLocation 1=gridLineLocation 'P'=title 0=showLabels "
              "1=showTicks 1=showMinorTicks 1=showGridLines 255=color ''=title 1=showLabels "
              "1=showTicks 1=showMinorTicks 1=showGridLines 65280=color ''=title 1=showLabels "
              "1=showTicks 1=showMinorTicks 1=showGridLines 16711680=color ");
}

} // namespace
