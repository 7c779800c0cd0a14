#include "source/Main/frameSelectTool.h"

#include "source/CeQualW2/w2PickingDialogs.h"
#include "source/Main/FrameSenders.h"
#include "source/Main/gwSetPaneTextRed.h"
#include "source/display/seClearAllSelections.h"

#include <algorithm>
#include <iterator>

namespace {

// Cursor kinds of the program's cursors.
constexpr int kArrowCursor = 0;
constexpr int kCrosshairCursor = 2;
constexpr int kZoomInCursor = 5;
constexpr int kPanCursor = 7;
constexpr int kRotateCursor = 8;

constexpr int kPanCommand = 40012;
constexpr int kZoomCommand = 40013;
constexpr int kRotateCommand = 40014;

struct ToolStateEntry {
    int state;
    int command;
    const char *name;
    bool crosshair;
};

// States 54 and 55 have no command.
constexpr ToolStateEntry kToolStates[] = {
    {0, 40012, "Pan", false},
    {1, 40013, "Zoom", false},
    {2, 40014, "Rotate", false},
    {3, 40285, "Select Feature Point/Node", false},
    {4, 40286, "Select Arc Vertex", false},
    {5, 40287, "Select Feature Arc", false},
    {6, 41490, "Delete Feature Arc", false},
    {7, 40288, "Create Feature Point/Node", true},
    {8, 40289, "Create Arc Vertex", true},
    {9, 40290, "Create Feature Arc", true},
    {10, 40291, "Select Feature Polygon", false},
    {11, 41491, "Delete Feature Polygon", false},
    {12, 40292, "Select Vertex", false},
    {13, 40293, "Select Triangle", false},
    {14, 40294, "Create Breakline", false},
    {15, 40295, "Swap Edge", false},
    {16, 40296, "Create Vertex", true},
    {17, 40297, "Create Triangle", false},
    {18, 40298, "Select DEM Point", false},
    {19, 40299, "Measure", true},
    {20, 40300, "Label Contour", true},
    {21, 41547, "Set Contour Min/Max", true},
    {22, 40376, "Select Drainage Basin", false},
    {23, 40373, "Move Basin Label", false},
    {24, 40372, "Draw Flow Path", true},
    {25, 40750, "Select Feature Objects", false},
    {26, 40061, "Select Stream Branch", false},
    {27, 40073, "Select Tree Outlet", false},
    {28, 40074, "Select Tree Basin", false},
    {29, 40075, "Select Tree Diversion", false},
    {30, 40076, "Select Tree Hydrograph", false},
    {31, 40399, "Select River Cross Section", false},
    {32, 40401, "Select River Reach", false},
    {33, 41386, "Select Hydraulic Schematic Node", false},
    {34, 41387, "Select Hydraulic Schematic Link", false},
    {35, 40753, "Create Line Drawing", false},
    {36, 40754, "Create Rectangle Drawing", false},
    {37, 40755, "Create Oval Drawing", false},
    {38, 40756, "Create Text Drawing", false},
    {39, 40757, "Select Drawing Object", false},
    {40, 40078, "Select 2D Grid Cell", false},
    {41, 40079, "Select 2D Grid Row", false},
    {42, 40080, "Select 2D Grid Column", false},
    {43, 40081, "Label Contour", true},
    {44, 40082, "Create Observation Gage", false},
    {45, 40083, "Select Observation Gage", false},
    {46, 40281, "Select GSSHA Hydrograph", false},
    {47, 40647, "Get GIS Data", false},
    {48, 40488, "Select 2D Scatter Point", false},
    {49, 40487, "Create 2D Scatter Point", true},
    {50, 40332, "Select ESRI GIS Data", false},
    {51, 40331, "Identify", false},
    {52, 40333, "Select Generic GIS Data", false},
    {53, 40042, "Create Outlet", true},
    {56, 40077, "Delete Outlet", false},
    {57, 41648, "Change Outlet Location", true},
    {58, 41649, "Delete Feature Point", false},
    {59, 41650, "Add GSSHA Output Location", true},
    {60, 41651, "Delete GSSHA Output Location", false},
};

int &ToolStateSlot() {
    static int state = 0;
    return state;
}

template <typename Matches> const ToolStateEntry *FindToolEntry(Matches matches) {
    const auto found = std::find_if(std::begin(kToolStates), std::end(kToolStates), matches);
    return found == std::end(kToolStates) ? nullptr : &*found;
}

const ToolStateEntry *ToolOfState(int state) {
    return FindToolEntry([state](const ToolStateEntry &entry) { return entry.state == state; });
}

const ToolStateEntry *ToolOfCommand(int command) {
    return FindToolEntry(
        [command](const ToolStateEntry &entry) { return entry.command == command; });
}

int ToolCursorKind(int state, int command) {
    const ToolStateEntry *entry = ToolOfState(state);
    if (entry && entry->crosshair)
        return kCrosshairCursor;
    switch (command) {
    case kZoomCommand:
        return kZoomInCursor;
    case kPanCommand:
        return kPanCursor;
    case kRotateCommand:
        return kRotateCursor;
    default:
        return kArrowCursor;
    }
}

} // namespace

FrameToolWindowHooks &frameToolWindowHooks() {
    static FrameToolWindowHooks hooks;
    return hooks;
}

void frameSelectTool(int command) {
    std::string name;
    if (const ToolStateEntry *entry = ToolOfCommand(command)) {
        ToolStateSlot() = entry->state;
        name = entry->name;
    }
    const FrameToolWindowHooks &window = frameToolWindowHooks();
    if (window.setCursor)
        window.setCursor(ToolCursorKind(ToolStateSlot(), command));
    const bool viewTool = command >= kPanCommand && command <= kRotateCommand;
    // The CE-QUAL-W2 picking dialogs hold their picks in the selection.
    if (!viewTool && !w2BranchAttributesDialogOpen() && !w2SegmentAttributesDialogOpen()) {
        seClearAllSelections(false);
        if (window.eraseWindow)
            window.eraseWindow();
    }
    frameRequestModelCombo();
    frameRefreshUnitsLabels();
    gwSetPaneTextRed(name + " Tool Selected", 3);
}

int frameGetToolState() { return ToolStateSlot(); }

void frameSetToolState(int state) { ToolStateSlot() = state; }

int frameGetCurrentTool() {
    const ToolStateEntry *entry = ToolOfState(ToolStateSlot());
    return entry ? entry->command : 0;
}
