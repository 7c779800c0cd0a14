#pragma once

#include <QImage>
#include <string>

namespace zyl::mfc {

// The bitmap resource with that id: "bitmaps:<id>.bmp" (or .png) on the
// "bitmaps" search path, which starts as the program's compiled-in
// resources. A null image when there is none.
QImage LoadBitmapResource(int id);
// The same by name ("bitmaps:<name>.bmp"); "#<id>" names the id.
QImage LoadBitmapResource(const std::string &name);

} // namespace zyl::mfc
