#pragma once

#include <functional>

// The scene of the main graphics window: the display-list rebuild, which
// runs the display callbacks category by category in the display order and
// then draws the scene, and the scene draw from the existing lists.

// The entry of every paint; the result of dpUpdateDisplay.
bool dpRedraw();
// True when the update was abandoned after an error, which has been shown.
bool dpUpdateDisplay();
void dpDrawScene();

// The scene is being rendered for printing or for the clipboard: every
// rebuild then lays the legends out again.
void dpBeginPrintRender();
void dpEndPrintRender();
bool dpIsPrintRender();

// Marks the TIN's draped image for rebuilding (or not).
void dpMarkTinTextureChanged(bool changed);

// What the scene draw records into the "selections" list whenever the
// selections changed: the selection highlights unless replaced.
std::function<void()> &dpSelectionListBuilder();
