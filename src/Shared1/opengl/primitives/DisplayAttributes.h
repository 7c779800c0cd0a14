#pragma once

#include "Shared1/fonts/Color4.h"
#include "Shared1/opengl/primitives/FillPatterns.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <typeinfo>

namespace zyl::zyl_graphics {
class Segregated1dTexture;
}

// Display attributes: small value objects that each put one piece of OpenGL
// drawing state into the current context and close their work again. They
// are collected in an AttributeSet, which pushes and pops the GL attribute
// groups for all of them at once. While they work they may write short fixed
// texts to a trace stream, so that a test can follow the GL work in order.
namespace zyl::opengl::dsp_att {

class Base {
  public:
    virtual ~Base() = default;
    virtual bool operator==(const Base &other) const = 0;
    virtual bool operator!=(const Base &other) const { return !(*this == other); }
    virtual void Apply() = 0;
    virtual void Restore();

    // A copy of every field, the trace stream and the enabled flag included.
    virtual std::shared_ptr<Base> Clone() const = 0;
    // A copy as kind T; throws the integer 0 when this is not exactly a T.
    template <class T> std::shared_ptr<T> CloneAs() const {
        if (typeid(*this) != typeid(T))
            throw 0;
        return std::static_pointer_cast<T>(Clone());
    }

    unsigned GlBits() const { return m_glBits; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    std::iostream *TraceStream() const { return m_trace; }
    // Not owned; null writes no trace.
    void SetTraceStream(std::iostream *trace) { m_trace = trace; }

  protected:
    explicit Base(unsigned glBits) : m_glBits(glBits) {}
    Base(const Base &) = default;
    Base &operator=(const Base &) = default;

  private:
    std::iostream *m_trace = nullptr;
    unsigned m_glBits;
    bool m_enabled = true;
};

// The part common to every kind: equality means the same dynamic type and
// equal values, and a clone is a copy of the kind.
template <class Kind> class Derived : public Base {
  public:
    bool operator==(const Base &other) const override {
        return typeid(other) == typeid(*this) && EqualValues(static_cast<const Kind &>(other));
    }
    // The left operand's tolerance decides, so a == b and b == a can differ.
    virtual bool EqualValues(const Kind &other) const = 0;
    std::shared_ptr<Base> Clone() const override {
        return std::make_shared<Kind>(static_cast<const Kind &>(*this));
    }

  protected:
    using Base::Base;
};

class Color : public Derived<Color> {
  public:
    explicit Color(const Color4 &colour);
    void Apply() override;
    bool EqualValues(const Color &other) const override;

  private:
    Color4 m_colour; // the fourth byte is alpha
};

class ImageTexture : public Derived<ImageTexture> {
  public:
    // Texture name 0 applies nothing.
    explicit ImageTexture(unsigned textureId);
    void Apply() override;
    bool EqualValues(const ImageTexture &other) const override;

  private:
    unsigned m_textureId;
};

class Line : public Derived<Line> {
  public:
    // Pattern 0xFFFF is solid and leaves the stipple enable alone.
    Line(float width, unsigned short stipplePattern, int stippleFactor, float tolerance);
    void Apply() override;
    bool EqualValues(const Line &other) const override;

  private:
    unsigned short m_stipplePattern;
    float m_width;
    int m_stippleFactor;
    float m_tolerance;
};

class Surface : public Derived<Surface> {
  public:
    // A given custom pattern is copied; the stipple index names a fill
    // pattern, 0 for none, and any index outside the table acts as 0.
    Surface(const StippleMask *customPattern, int stippleIndex);
    void Apply() override;
    void Restore() override;
    bool EqualValues(const Surface &other) const override;
    void SetFill(bool fill) { m_fill = fill; }

  private:
    int m_stippleIndex;
    StippleMask m_customPattern{};
    bool m_fill = true;
    bool m_hasCustomPattern;
};

class Point : public Derived<Point> {
  public:
    using ApplyCallback = std::function<void(int symbol, float size, bool flag)>;
    using RestoreCallback = std::function<void()>;

    // The attribute makes no GL call itself: the callbacks set the point
    // state and push and pop GL attributes of their own.
    Point(float size, int symbol, bool flag, float tolerance, ApplyCallback apply,
          RestoreCallback restore);
    void Apply() override;
    void Restore() override;
    bool EqualValues(const Point &other) const override;
    // Whether points of this symbol and size are drawn with a sprite texture.
    bool UsesSpriteTexture() const;
    bool SecondUnit() const { return m_flag; }

  private:
    float m_size;
    int m_symbol;
    ApplyCallback m_apply;
    RestoreCallback m_restore;
    float m_tolerance;
    bool m_flag;
};

class Contour : public Derived<Contour> {
  public:
    // The texture is shared, and may be empty.
    explicit Contour(std::shared_ptr<zyl_graphics::Segregated1dTexture> texture);
    void Apply() override;
    void Restore() override;
    bool EqualValues(const Contour &other) const override;

  private:
    std::shared_ptr<zyl_graphics::Segregated1dTexture> m_texture;
};

void SetLineWidthScale(double scale);
double GetLineWidthScale();

} // namespace zyl::opengl::dsp_att
