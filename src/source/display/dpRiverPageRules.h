#pragma once

#include "source/display/DispOptsPageControls.h"

// The river page's controls and its rules.
namespace dpRiverPage {
inline constexpr int kSchematic = 10;
inline constexpr int kIcons = 25;
inline constexpr int kConnectingLines = 13;
inline constexpr int kReachNames = 15;
inline constexpr int kStations = 17;
inline constexpr int kBoundaryCondition = 19;
inline constexpr int kGeoreferencedLines = 27;
inline constexpr int kReachIcon = 2197;
inline constexpr int kCrossSectionIcon = 1981;
inline constexpr int kLinkIcon = 1385;
inline constexpr int kNodeIcon = 1982;
inline constexpr int kConnectingLinesButton = 17583;
inline constexpr int kReachNamesButton = 17584;
inline constexpr int kStationsButton = 1125;
inline constexpr int kBoundaryConditionButton = 1127;
inline constexpr int kGeoreferencedLinesButton = 1128;
inline constexpr int kReachIconLabel = 2043;
inline constexpr int kCrossSectionIconLabel = 2044;
inline constexpr int kLinkIconLabel = 2045;
inline constexpr int kNodeIconLabel = 2046;

// The seven check boxes, in the order All off and All on set them.
inline constexpr int kChecks[] = {kSchematic,         kIcons,    kConnectingLines,
                                  kReachNames,        kStations, kBoundaryCondition,
                                  kGeoreferencedLines};

// Every control but All off and All on follows "River Hydraulic Schematic".
void SchematicRule(DispOptsPageControls &controls);
// The icon buttons and their labels are enabled only while both the
// schematic and its icons are checked.
void IconsRule(DispOptsPageControls &controls);
// Start-up: the schematic's rule, then the icons'.
void StartRules(DispOptsPageControls &controls);
// All off / All on: every check box, then the schematic's rule.
void SetAllChecks(DispOptsPageControls &controls, bool on);
} // namespace dpRiverPage
