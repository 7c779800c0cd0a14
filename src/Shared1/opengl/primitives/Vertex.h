#pragma once
// One vertex of immediate-mode drawing: a location with an optional colour,
// normal and texture coordinate. The flags tell which values are sent; the
// others are kept but not sent.
#include "zylng/geometry/Pt.h"

#include <array>
#include <cstdint>

namespace zyl::opengl::primitives {

class VertexFlags {
  public:
    static constexpr std::uint8_t COLOR = 1;
    static constexpr std::uint8_t TEXTURE = 2;
    static constexpr std::uint8_t NORMAL = 4;
    static constexpr std::uint8_t LOCATION = 8;

    VertexFlags() = default;
    VertexFlags(bool color, bool texture, bool normal, bool location = false)
        : m_bits(std::uint8_t((color ? COLOR : 0) | (texture ? TEXTURE : 0) |
                              (normal ? NORMAL : 0) | (location ? LOCATION : 0))) {}

    bool Color() const { return m_bits & COLOR; }
    bool Texture() const { return m_bits & TEXTURE; }
    bool Normal() const { return m_bits & NORMAL; }
    bool Location() const { return m_bits & LOCATION; }
    void Set(std::uint8_t bit, bool on) {
        m_bits = std::uint8_t(on ? m_bits | bit : m_bits & ~bit);
    }
    void Clear() { m_bits = 0; }

    bool operator==(const VertexFlags &) const = default;

  private:
    std::uint8_t m_bits = 0;
};

using VertexColorBytes = std::array<std::uint8_t, 4>;
using VertexNormal = std::array<float, 3>;
using VertexTexCoord = std::array<float, 2>;

template <class T> class VertexT {
  public:
    VertexT() = default;
    VertexT(const VertexT &) = default;
    VertexT &operator=(const VertexT &) = default;
    virtual ~VertexT() = default;

    VertexFlags &Flags() { return m_flags; }
    const VertexFlags &Flags() const { return m_flags; }
    Pt3<T> &Loc() { return m_location; }
    const Pt3<T> &Loc() const { return m_location; }
    VertexColorBytes &Col() { return m_color; }
    const VertexColorBytes &Col() const { return m_color; }
    VertexNormal &Nrm() { return m_normal; }
    const VertexNormal &Nrm() const { return m_normal; }
    VertexTexCoord &Tex() { return m_texture; }
    const VertexTexCoord &Tex() const { return m_texture; }

  protected:
    VertexFlags m_flags;
    Pt3<T> m_location;
    VertexColorBytes m_color{0, 0, 0, 255};
    VertexNormal m_normal{0, 0, 0};
    VertexTexCoord m_texture{0, 0};
};

// The kinds callers build differ only in the flags their constructors set.
class Vertex : public VertexT<double> {
  protected:
    Vertex() = default;
    Vertex(const Pt3d &location, VertexFlags flags) {
        m_location = location;
        m_flags = flags;
    }
};

class VertexOnly : public Vertex {
  public:
    explicit VertexOnly(const Pt3d &location) : Vertex(location, {}) {}
};

class VertexColor : public Vertex {
  public:
    VertexColor(const Pt3d &location, const VertexColorBytes &color)
        : Vertex(location, VertexFlags(true, false, false)) {
        m_color = color;
    }
};

class VertexTexture : public Vertex {
  public:
    VertexTexture(const Pt3d &location, const VertexTexCoord &texture)
        : Vertex(location, VertexFlags(false, true, false)) {
        m_texture = texture;
    }
};

class VertexColorNormal : public Vertex {
  public:
    VertexColorNormal(const Pt3d &location, const VertexColorBytes &color,
                      const VertexNormal &normal, const VertexTexCoord &texture = {0, 0})
        : Vertex(location, VertexFlags(true, false, true)) {
        m_color = color;
        m_normal = normal;
        m_texture = texture;
    }
};

// Collects the values of the next vertex one by one, each setting its flag.
class VertexCollect : public Vertex {
  public:
    VertexCollect() = default;
    void SetLocation(const Pt3d &location) {
        m_location = location;
        m_flags.Set(VertexFlags::LOCATION, true);
    }
    void SetColor(const VertexColorBytes &color) {
        m_color = color;
        m_flags.Set(VertexFlags::COLOR, true);
    }
    void SetNormal(const VertexNormal &normal) {
        m_normal = normal;
        m_flags.Set(VertexFlags::NORMAL, true);
    }
    void SetTexture(const VertexTexCoord &texture) {
        m_texture = texture;
        m_flags.Set(VertexFlags::TEXTURE, true);
    }
};

// The stored form: the location narrowed to single precision.
class VertexFloat : public VertexT<float> {
  public:
    VertexFloat() = default;
    explicit VertexFloat(const Vertex &vertex) {
        m_flags = vertex.Flags();
        m_location =
            Pt3<float>(float(vertex.Loc().x), float(vertex.Loc().y), float(vertex.Loc().z));
        m_color = vertex.Col();
        m_normal = vertex.Nrm();
        m_texture = vertex.Tex();
    }
};

} // namespace zyl::opengl::primitives
