#pragma once

#include "Shared1/fonts/Color4.h"
#include "zylng/geometry/Pt.h"

#include <memory>
#include <string>

class FTFont;

namespace zyl::opengl::priv {

// One FTGL font of a face at one pixel size, drawing a text with its origin at
// a point in view coordinates, optionally on a filled background box. Text
// reaches FTGL as UTF-8 (bytes that are not valid UTF-8 read as
// Windows-1252); without a Unicode character map every byte from 128 up is
// drawn as an asterisk.
class BaseFont {
  public:
    // Finds the face's file and opens it; without one the font has no FTGL
    // font and draws nothing.
    BaseFont(const std::string &faceName, unsigned size);
    virtual ~BaseFont();
    BaseFont(const BaseFont &) = delete;
    BaseFont &operator=(const BaseFont &) = delete;

    virtual void Render(const std::string &text, const Pt3d &point, double angle,
                        const Color4 *background) = 0;
    virtual void PrepareGLState() {}
    // 1 outline, 2 polygon, 3 texture, 4 bitmap, 5 pixmap.
    virtual int GetType() const = 0;

    // Advance and ascender/descender, or the exact bounding box.
    bool GetTextExtent(const std::string &text, float &width, float &height, float &descent,
                       bool exact) const;
    bool HasFont() const { return m_font != nullptr; }
    const std::string &FaceName() const { return m_faceName; }
    const std::string &FileName() const { return m_fileName; }
    unsigned Size() const { return m_size; }
    bool HasUnicodeMap() const { return m_unicode; }
    // The bytes handed to FTGL for a text.
    std::string ConvertText(const std::string &text) const;

  protected:
    // Takes the FTGL font opened from the path, sized and with the Unicode
    // map when it has one; a missing or failed font is not kept.
    void Open(std::unique_ptr<FTFont> font, const std::string &path);
    // The box behind a text, a quarter of its height (at least 2) wider on
    // every side, in the font's units.
    void DrawBackground(const std::string &converted, const Color4 &colour) const;
    FTFont *Font() const { return m_font.get(); }

  private:
    std::unique_ptr<FTFont> m_font;
    bool m_unicode = false;
    std::string m_faceName;
    std::string m_fileName;
    unsigned m_size;
};

// Fonts drawn at a raster position: they keep facing the viewer.
class RasterFont : public BaseFont {
  public:
    using BaseFont::BaseFont;
    void Render(const std::string &text, const Pt3d &point, double angle,
                const Color4 *background) override;
};

// Fonts drawn as geometry in a transform about the point.
class VectorFont : public BaseFont {
  public:
    using BaseFont::BaseFont;
    void Render(const std::string &text, const Pt3d &point, double angle,
                const Color4 *background) override;
};

class OutlineFont : public VectorFont {
  public:
    OutlineFont(const std::string &faceName, unsigned size);
    void PrepareGLState() override;
    int GetType() const override { return 1; }
};

class PolygonFont : public VectorFont {
  public:
    PolygonFont(const std::string &faceName, unsigned size);
    void PrepareGLState() override;
    int GetType() const override { return 2; }
};

class TextureFont : public VectorFont {
  public:
    TextureFont(const std::string &faceName, unsigned size);
    void PrepareGLState() override;
    int GetType() const override { return 3; }
};

class BitmapFont : public RasterFont {
  public:
    BitmapFont(const std::string &faceName, unsigned size);
    int GetType() const override { return 4; }
};

class PixmapFont : public RasterFont {
  public:
    PixmapFont(const std::string &faceName, unsigned size);
    int GetType() const override { return 5; }
};

// A renderer of a type 1 to 5; null for other types.
std::unique_ptr<BaseFont> MakeFontRenderer(int type, const std::string &faceName, unsigned size);
// The bytes FTGL gets for a text: UTF-8 with a Unicode character map,
// else the text with an asterisk for every byte from 128 up.
std::string ConvertFontText(const std::string &text, bool unicodeMap);
// The margin of the background box for a text of the given height.
int BackgroundMargin(float textHeight);

} // namespace zyl::opengl::priv
