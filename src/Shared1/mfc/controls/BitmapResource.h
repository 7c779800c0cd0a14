#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace zyl::mfc {

// The bitmap resource with that id: "bitmaps:<id>.bmp" (or .png) on the
// "bitmaps" search path, which starts as the program's compiled-in
// resources. A null image when there is none.
QImage LoadBitmapResource(int id);
// The same by name ("bitmaps:<name>.bmp"); "#<id>" names the id.
QImage LoadBitmapResource(const std::string &name);

// Image number `image` of a strip of images `width` by `height` pixels, with
// the pixels of the mask colour (0x00BBGGRR) transparent; a null image when
// the strip does not hold it.
QImage BitmapSlice(const QImage &strip, int image, int width, int height, std::uint32_t mask);
// Every whole image of the bitmap resource, `width` pixels wide and as high
// as the bitmap; none when the resource is missing.
std::vector<QImage> LoadImageList(int id, int width, std::uint32_t mask);

} // namespace zyl::mfc
