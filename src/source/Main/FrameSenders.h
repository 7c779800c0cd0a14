#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One-line senders of the main frame's own messages; each does nothing when
// there is no frame.
namespace frame_messages {
constexpr int kNoOperation = 1527;
constexpr int kUpdateMetadataBar = 1528;  // wParam kind, lParam object
constexpr int kShowItemProperties = 1529; // lParam item
constexpr int kRefreshTimeSteps = 1532;
constexpr int kRefreshProperties = 1533;
constexpr int kRefreshUnitsLabels = 1787;
constexpr int kRequestModelCombo = 1788;
constexpr int kRequestModelIndex = 1789; // wParam index
} // namespace frame_messages

void frameUpdateMetadataBar(const void *object, int kind);
void frameShowItemProperties(const void *item);
// Whether the main graphics window exists; before the frame, the last answer
// (false at first).
bool frameHasGraphicsWindow();
void frameRequestNewProject();
void frameRefreshTimeSteps();
void frameRefreshUnitsLabels();
void frameRequestModelCombo();
void frameRequestModelIndex(int index);
// Rebuilds the frame's data selector and refreshes its units labels.
void dispRefreshAll();

// The texts of the Units bar for horizontal and vertical unit codes:
// "XY Units: " and "Z Units: " followed by "Feet" (1, 5) or "Meters" (2).
std::pair<std::string, std::string> frameUnitsLabelTexts(int horizontalUnits, int verticalUnits);

// Frame-level preferences: confirm deletions (settings "TINS",
// "confirmdeletions", 1 when missing) and the wheel direction ("Miscellaneous",
// "fg_stClassicYVDZoom", 0 when missing).
void frameGetPreferences(int &confirmDeletions, char &wheelDirection);
void frameSetPreferences(int confirmDeletions, char wheelDirection);
char frameGetWheelDirection();

// The graphics window's mouse read-out stops while work changes what lies
// under the cursor.
void SuspendMouseTracking();
void ResumeMouseTracking();
