#pragma once

#include <cstdint>
#include <vector>

namespace zyl {

// A 32-bit picture: top-down rows of `width` words holding blue, green, red
// and a fourth byte, without padding.
struct Bitmap32 {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

struct ImageSize {
    int width = 0;
    int height = 0;
};

// One step of a pixel chain. Pixels of the mask colour, when one is in
// force, are left as they are by the steps that honour it.
class C32BitImageProcessor {
  public:
    C32BitImageProcessor() = default;
    // The mask colour is a colour value 0x00BBGGRR.
    C32BitImageProcessor(bool useMask, std::uint32_t maskColour);
    virtual ~C32BitImageProcessor() = default;

    virtual ImageSize CalcDestSize(ImageSize source) const { return source; }
    // The base copies the pixels unchanged.
    virtual bool ProcessPixels(const std::uint32_t *source, ImageSize sourceSize,
                               std::uint32_t *dest, ImageSize destSize);

  protected:
    bool IsMasked(std::uint32_t pixel) const;

    bool m_useMask = false;
    int m_maskRed = 0;
    int m_maskGreen = 0;
    int m_maskBlue = 0;
};

// Greys every pixel to 40..255 from its brightness.
class CImageGrayer : public C32BitImageProcessor {
  public:
    using C32BitImageProcessor::C32BitImageProcessor;
    bool ProcessPixels(const std::uint32_t *source, ImageSize sourceSize, std::uint32_t *dest,
                       ImageSize destSize) override;
};

// Changes every pixel's lightness (0 to 1 in the HLS model) by a fixed step,
// clamped to the range.
class CImageHigh : public C32BitImageProcessor {
  public:
    CImageHigh(bool useMask, std::uint32_t maskColour, double lightnessChange);
    bool ProcessPixels(const std::uint32_t *source, ImageSize sourceSize, std::uint32_t *dest,
                       ImageSize destSize) override;

  private:
    double m_lightnessChange;
};

// Runs the picture through the chain in order (the chain does not own its
// steps). True for an empty chain; false for an empty picture or a step that
// fails, and the picture is then unchanged.
bool ProcessImage(Bitmap32 &bitmap, const std::vector<C32BitImageProcessor *> &chain);

} // namespace zyl
