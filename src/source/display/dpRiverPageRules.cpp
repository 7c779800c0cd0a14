#include "source/display/dpRiverPageRules.h"

namespace dpRiverPage {

namespace {
constexpr std::initializer_list<int> kRiverIconControls = {
    kReachIcon,      kCrossSectionIcon,      kLinkIcon,      kNodeIcon,
    kReachIconLabel, kCrossSectionIconLabel, kLinkIconLabel, kNodeIconLabel};
} // namespace

void SchematicRule(DispOptsPageControls &controls) {
    const bool on = controls.IsChecked(kSchematic);
    controls.Enable({kIcons, kConnectingLines, kReachNames, kStations, kBoundaryCondition,
                     kGeoreferencedLines, kConnectingLinesButton, kReachNamesButton,
                     kStationsButton, kBoundaryConditionButton, kGeoreferencedLinesButton},
                    on);
    controls.Enable(kRiverIconControls, on);
}

void IconsRule(DispOptsPageControls &controls) {
    controls.Enable(kRiverIconControls,
                    controls.IsChecked(kSchematic) && controls.IsChecked(kIcons));
}

void StartRules(DispOptsPageControls &controls) {
    SchematicRule(controls);
    IconsRule(controls);
}

void SetAllChecks(DispOptsPageControls &controls, bool on) {
    for (int id : kChecks)
        controls.checked[id] = on;
    SchematicRule(controls);
}

} // namespace dpRiverPage
