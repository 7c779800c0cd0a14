#pragma once
// What the main frame does for the active coverage: the menu and the drawing
// tools' feature types for its type, and the view's elevation range. The
// frame installs the hooks when it arrives; an empty hook does nothing.
#include <functional>
#include <vector>

struct FrameCoverageHooks {
    // Chooses the main menu from the active coverage's type and loads it.
    std::function<void()> updateMenusForCoverageType;
    // Gives the arc and point tools the feature types of the coverage type.
    std::function<void(int a_coverageType)> updateToolsForCoverageType;
    // Widens the main view's elevation range to take in every value.
    std::function<void(const std::vector<double> &)> extendZRange;
};
FrameCoverageHooks &frameCoverageHooks();

void feUpdateMenusForCoverageType();
void vwExtendZRange(const std::vector<double> &a_z);
