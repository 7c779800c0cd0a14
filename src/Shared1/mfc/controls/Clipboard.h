#pragma once

#include <string>

class QWidget;

namespace zyl {

// Puts a text on the clipboard.
void CopyTextToClipboard(const std::string &text);
// True when the clipboard held a text, which then is in `text`.
bool ReadClipboardText(QWidget *window, std::string &text);

} // namespace zyl
