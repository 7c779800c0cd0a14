#pragma once

#include <cstdint>
#include <vector>

namespace zyl::opengl {

// The point-sprite textures of one GL context: an alpha texture per symbol
// kind in 8 x 8 and 32 x 32, which cut a GL point into the symbol's shape
// while it keeps the current colour. Made and destroyed with the context
// current.
class PointSprites {
  public:
    // Throws zyl::CustomMessageException when a texture cannot be made.
    PointSprites();
    virtual ~PointSprites();
    PointSprites(const PointSprites &) = delete;
    PointSprites &operator=(const PointSprites &) = delete;

    // Brackets a batch of GL points of one kind. Below 5 pixels (after
    // snapping) points stay plain squares, below 10 the small textures are
    // used. Without point sprites every shaped kind is a round point.
    void Begin(int kind, float size, bool secondUnit);
    void End();

    unsigned SmallTexture(int kind) const { return m_small[kind]; }
    unsigned LargeTexture(int kind) const { return m_large[kind]; }

    // The kind of a symbol number; PT_SQUARE for numbers without one.
    static int KindFromSymbol(int symbol);
    // The swatch picture of a symbol in the choosers: size x size pixels as
    // 0x00RRGGBB, rows from the top. Colours are Windows colour values; a
    // colour of 0xFF000000 means the fallback.
    static std::vector<std::uint32_t> SwatchPixels(int symbol, std::uint32_t fallback,
                                                   std::uint32_t colour, std::uint32_t background,
                                                   int &size);

  private:
    unsigned m_small[17] = {};
    unsigned m_large[17] = {};
    int m_pushNumber = 0;
};

// The point sizes the driver can draw, asked once per process.
class PointSize {
  public:
    PointSize(float minimum, float maximum, float granularity);
    virtual ~PointSize() = default;
    // Needs a current GL context on the first call.
    static PointSize &Instance();

    float GetMin() const { return m_minimum; }
    float GetMax() const { return m_maximum; }
    // Clamped into the range and rounded to the granularity (halves up); a
    // granularity of 0 or less only clamps.
    float Snap(float size) const;

  private:
    float m_minimum;
    float m_maximum;
    float m_granularity;
};

} // namespace zyl::opengl
