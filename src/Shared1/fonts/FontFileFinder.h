#pragma once

#include <string>

namespace zyl {

// Finds the file that draws a font. The name is a face name, optionally
// followed by " Bold" and " Italic". Fontconfig picks the installed font
// that stands in best, so a Windows face is drawn with its Liberation
// counterpart.
class FontFileFinder {
  public:
    static bool Find(const std::string &name, std::string &path);
};

} // namespace zyl
