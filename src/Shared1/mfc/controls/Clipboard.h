#pragma once

#include <functional>
#include <string>

class QWidget;

namespace zyl {

// Puts a text on the clipboard.
void CopyTextToClipboard(const std::string &text);
// True when the clipboard held a text, which then is in `text`.
bool ReadClipboardText(QWidget *window, std::string &text);
// Puts the picture of the current canvas on the clipboard, drawn again by
// the function at the scale (when useScale is set, else at the screen's);
// only beeps when no canvas is current.
void CopyViewToClipboard(const std::function<void()> &draw, double scale, bool useScale,
                         bool scalePoints, bool scaleLines, bool scaleFonts);

} // namespace zyl
