#include "Shared1/opengl/TintAndGrayBitmap.h"

#include "Shared1/opengl/ImageProcessors.h"

#include <algorithm>

bool TintAndGrayBitmap(std::uint32_t *pixels, int width, int height, std::uint32_t maskColour) {
    if (!pixels || width <= 0 || height <= 0)
        return false;
    zyl::CImageGrayer grayer(true, maskColour);
    zyl::CImageHigh high(true, maskColour, 0.08);
    const std::vector<zyl::C32BitImageProcessor *> chain{&grayer, &high, &high, &high};

    zyl::Bitmap32 bitmap{
        width, height,
        std::vector<std::uint32_t>(pixels, pixels + static_cast<std::ptrdiff_t>(width) * height)};
    if (!zyl::ProcessImage(bitmap, chain))
        return false;
    std::copy(bitmap.pixels.begin(), bitmap.pixels.end(), pixels);
    return true;
}
