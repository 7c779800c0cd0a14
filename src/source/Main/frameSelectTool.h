#pragma once

#include <functional>

// The one active tool of the graphics window, kept as a tool state and
// chosen by its tool command. User-interface thread only.

// Makes the command's tool active: cursor, selection clearing (not for Pan,
// Zoom and Rotate), model combo and units refresh, and the status text
// "<name> Tool Selected". A command without a tool keeps the state and shows
// an empty name.
void frameSelectTool(int command);
// The command of the current tool state; 0 for a state without one.
int frameGetCurrentTool();
// The tool state (0 Pan at start).
int frameGetToolState();
// Sets the tool state directly: no cursor, no selection change, no prompt.
void frameSetToolState(int state);

// The graphics window's part of a tool change, installed by the main frame:
// the tool cursor by cursor kind, and erasing the whole window.
struct FrameToolWindowHooks {
    std::function<void(int cursorKind)> setCursor;
    std::function<void()> eraseWindow;
};
FrameToolWindowHooks &frameToolWindowHooks();
