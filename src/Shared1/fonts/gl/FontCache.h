#pragma once

#include "Shared1/fonts/Font.h"
#include "Shared1/fonts/gl/FontRenderers.h"

#include <memory>
#include <string>
#include <vector>

namespace zyl::opengl::priv {

// The font renderers of one device and the one it draws with. Renderers are
// found by styled face name (ignoring case), size and type; a texture font
// is made anew at every selection.
class FontCache {
  public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache &) = delete;
    FontCache &operator=(const FontCache &) = delete;

    // Type 1 to 5 of the font (the default description for a default
    // record). False, keeping the current font, for other types and faces
    // without a usable file.
    bool SelectFont(const Font &font, int type);
    // The current font's face and size at another type; needs a current font.
    void SelectCurrentFontAs(int type);
    // A rotated text with a raster font switches to a texture font first.
    void DrawText(const std::string &text, const Pt3d &point, double angle,
                  const Color4 *background);
    bool GetTextExtent(const std::string &text, float &width, float &height, float &descent,
                       bool exact) const;
    void Clear();

    BaseFont *CurrentFont() const { return m_current; }
    std::size_t FontCount() const { return m_fonts.size(); }

  private:
    bool Select(const std::string &name, unsigned size, int type);

    std::vector<std::unique_ptr<BaseFont>> m_fonts;
    BaseFont *m_current = nullptr;
};

FontCache *GetCurrentFontCache();
void SetCurrentFontCache(FontCache *cache);
// Multiplies every requested height; printing raises it.
void SetFontScale(double scale);
double GetFontScale();

} // namespace zyl::opengl::priv

namespace zyl::opengl {
// The face name with " Bold" above weight 400 and " Italic" when italic.
std::string StyledFaceName(const LOGFONTA &description);
} // namespace zyl::opengl
