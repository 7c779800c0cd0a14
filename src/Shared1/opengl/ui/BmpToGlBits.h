#pragma once

class QImage;

namespace zyl::opengl {

class GlBits;

// Turns an image into the 32-bit pixels of a picture record.
class BmpToGlBits {
  public:
    // The second flag lets Convert give the record the image's size; the
    // others are kept for the callers.
    BmpToGlBits(bool first, bool allowResize, bool third);
    virtual ~BmpToGlBits() = default;

    // False for a null image, an image of another size or depth when the
    // record may not be resized, or no rows copied.
    bool Convert(const QImage &image, GlBits &bits) const;

    bool m_first;
    bool m_allowResize;
    bool m_third;
};

// The picture as an image, top row first; null for a depth other than 24 or
// 32 bits or a picture without pixels.
QImage ImageFromGlBits(GlBits &bits);

// Makes GlBits::CopyToClipboard put pictures on the application's clipboard.
void InstallGlBitsClipboard();

} // namespace zyl::opengl
