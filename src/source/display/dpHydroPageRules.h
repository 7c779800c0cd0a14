#pragma once

#include "source/display/DispOptsPageControls.h"

class EDispOptsHydro;

// The hydrologic modelling page's controls and its rules.
namespace dpHydroPage {
inline constexpr int kHydrographIcons = 1136;
inline constexpr int kWidthLabel = 1140;
inline constexpr int kWidth = 1138;
inline constexpr int kHeightLabel = 1139;
inline constexpr int kHeight = 1137;
inline constexpr int kSquareIcons = 1141;
inline constexpr int kLegend = 1145;
inline constexpr int kLabels = 1146;
// "Ratio 1" to "Ratio 9".
inline constexpr int kRatios[] = {1163, 1162, 1161, 1166, 1165, 1164, 1169, 1168, 1167};
inline constexpr int kTreeGroup = 1148;
inline constexpr int kTreeModeLabel = 1149;
inline constexpr int kTreeMode = 1150;
inline constexpr int kAutoscale = 1992;
inline constexpr int kBasinButton = 1980;
inline constexpr int kBasins = 1699;
inline constexpr int kReservoirButton = 1986;
inline constexpr int kReservoirs = 1700;
inline constexpr int kOutletButton = 1981;
inline constexpr int kOutlets = 1982;
inline constexpr int kDiversionButton = 1983;
inline constexpr int kDiversions = 1984;
inline constexpr int kSinkButton = 1987;
inline constexpr int kSink = 1988;
inline constexpr int kSourceButton = 1989;
inline constexpr int kSource = 1990;
inline constexpr int kArrowSizeLabel = 1170;
inline constexpr int kArrowSize = 1158;
inline constexpr int kBasinConnectionsButton = 1262;
inline constexpr int kBasinConnections = 1155;
inline constexpr int kOutletConnectionsButton = 1154;
inline constexpr int kOutletConnections = 1153;
inline constexpr int kDiversionConnectionsButton = 1033;
inline constexpr int kDiversionConnections = 1156;
inline constexpr int kNodeNamesButton = 1985;
inline constexpr int kNodeNames = 1152;

// The entries of the tree display list; the index is the mode.
inline constexpr const char *kTreeModes[] = {"In Hydrologic Modeling Module", "Always", "Never"};

// The check boxes the page sets from the record and reads back itself:
// "Hydrograph Icons", "Square Icons", "Hydrograph Legend", "Hydrograph
// Labels" and the nine ratios.
void ShowRecordChecks(const EDispOptsHydro &record, DispOptsPageControls &controls);
void TakeRecordChecks(const DispOptsPageControls &controls, EDispOptsHydro &record);
// The size edits and "Square Icons" follow "Hydrograph Icons".
void HydrographIconsRule(DispOptsPageControls &controls);
// Square icons hide the height and its label.
void SquareIconsRule(DispOptsPageControls &controls);
// All off / All on: the twenty-three check boxes ("Autoscale tree icons"
// stays), then both rules.
void SetAllChecks(DispOptsPageControls &controls, bool on);
// Square icons are as high as they are wide.
int IconHeight(bool square, int width, int height);
} // namespace dpHydroPage
