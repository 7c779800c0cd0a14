#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zyl::zyl_graphics {

// The 1-D colour-ramp texture of contours. Texels are shared among the
// intervals between the ramp's points in proportion to their share of the
// value range, at least one each; texel 0 and the last texel hold the
// colours below and above the range.
class Segregated1dTexture {
  public:
    using Rgba = std::array<std::uint8_t, 4>;

    struct ColorPoint {
        ColorPoint(double value_, Rgba colour_) : value(value_), colour(colour_) {}
        // A copy has no location until the locations are computed again.
        ColorPoint(const ColorPoint &other) : value(other.value), colour(other.colour) {}
        ColorPoint &operator=(const ColorPoint &other) {
            value = other.value;
            colour = other.colour;
            location = 0;
            return *this;
        }
        double value;
        Rgba colour{0, 0, 0, 255};
        std::uint32_t location = 0;
    };

    // The texel count of every such texture; the first construction while it
    // is 0 reads it from the current context, at most 4096.
    static unsigned m_max_tex_size;

    Segregated1dTexture();
    virtual ~Segregated1dTexture();
    Segregated1dTexture(const Segregated1dTexture &) = delete;
    Segregated1dTexture &operator=(const Segregated1dTexture &) = delete;

    void AddPoint(double value, Rgba colour) { m_points.emplace_back(value, colour); }
    void SetFillAbove(bool fill) { m_fill_above = fill; }
    void SetFillBelow(bool fill) { m_fill_below = fill; }
    // 0 smooth blend within an interval, 1 one colour per interval.
    void SetMode(int mode) { m_mode = mode; }
    void SetTransparency(double percent);
    void ComputeLocations();
    // The image is built and uploaded with the first Bind only: later changes
    // to the ramp do not reach it. A second Bind while bound does nothing.
    virtual void Bind();
    virtual void Unbind();
    bool IsBound() const { return m_bound; }
    // The texture coordinate of a value, below 0 or above 1 beyond the ramp.
    double FindLocationInTexture(double value) const;

    const std::vector<ColorPoint> &Points() const { return m_points; }
    std::uint8_t Alpha() const { return m_alpha; }
    // The image Bind uploads; built on the first Bind.
    const std::vector<Rgba> &Texels() const { return m_texels; }
    void BuildTexels();

  private:
    double TexelLocation(double value) const;

    bool m_bound = false;
    bool m_fill_above = true;
    bool m_fill_below = true;
    int m_mode = 0;
    std::uint8_t m_alpha = 255;
    unsigned m_texture = 0;
    std::vector<ColorPoint> m_points;
    std::vector<Rgba> m_texels;
};

} // namespace zyl::zyl_graphics
