#pragma once
// Registering an image by hand and choosing where an image is exported.
#include <string>

namespace zyl {
class EImage;
}

namespace zyl::Image2 {

// Runs the registration dialog on the image, which meanwhile has no
// georeference. OK writes the image's ".wld" file, after keeping an existing
// one as ".old" (or "(2).old", "(3).old", ...); Cancel puts the image's
// georeference back. True after OK.
bool ReadOrCreateWorldFile(EImage &image);

// The save-file dialog of the export kind. On OK the path is the chosen one
// with the extension of the chosen format, and code its format code.
bool ChooseExportFile(std::string &path, int &code, bool elevation);

} // namespace zyl::Image2
