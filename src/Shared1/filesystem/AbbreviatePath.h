#pragma once

#include "platform/mfc/CString.h"

#include <functional>
#include <string>

namespace zyl {

// The width of a text in the current graphics font, installed by the layer
// that draws text. Until then widths are counted in characters.
std::function<int(const std::string &text)> &PathTextWidthHook();

// Shortens a path for a label by putting "..." for folders in its middle:
// first the middle folders but the last, then all of them, then the head
// too. With a_maxWidth -1 the result is measured in characters against
// a_maxChars, otherwise in text width against a_maxWidth. Both '\' and '/'
// separate folders.
void AbbreviatePath(const std::string &a_path, std::string &a_result, int a_maxWidth,
                    int a_maxChars);
void AbbreviatePath(const CString &a_path, CString &a_result, int a_maxWidth, int a_maxChars);

} // namespace zyl
