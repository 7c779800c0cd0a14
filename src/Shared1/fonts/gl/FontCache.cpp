#include "Shared1/fonts/gl/FontCache.h"

#include "shared/graphics/gl/grPen.h"

#include <strings.h>

#include <cmath>
#include <cstring>

namespace zyl::opengl {

std::string StyledFaceName(const LOGFONTA &description) {
    std::string name(description.lfFaceName,
                     strnlen(description.lfFaceName, sizeof(description.lfFaceName)));
    if (description.lfWeight > 400)
        name += " Bold";
    if (description.lfItalic)
        name += " Italic";
    return name;
}

} // namespace zyl::opengl

namespace zyl::opengl::priv {

namespace {
struct FontModuleState {
    FontCache *current = nullptr;
    double scale = 1.0;
};

FontModuleState &FontModule() {
    static FontModuleState state;
    return state;
}
} // namespace

FontCache *GetCurrentFontCache() { return FontModule().current; }
void SetCurrentFontCache(FontCache *cache) { FontModule().current = cache; }
void SetFontScale(double scale) { FontModule().scale = scale; }
double GetFontScale() { return FontModule().scale; }

FontCache::~FontCache() { Clear(); }

bool FontCache::SelectFont(const Font &font, int type) {
    grSetPrimitive(0);
    const LOGFONTA &description = font.kind == Font::DEFAULT ? DefaultLogFont : font.description;
    const auto size = static_cast<unsigned>(std::fabs(description.lfHeight * FontModule().scale));
    return Select(StyledFaceName(description), size, type);
}

void FontCache::SelectCurrentFontAs(int type) {
    if (m_current)
        Select(m_current->FaceName(), m_current->Size(), type);
}

bool FontCache::Select(const std::string &name, unsigned size, int type) {
    for (auto it = m_fonts.begin(); it != m_fonts.end(); ++it) {
        BaseFont &font = **it;
        if (font.Size() != size || font.GetType() != type ||
            strcasecmp(font.FaceName().c_str(), name.c_str()) != 0)
            continue;
        if (type != 3) {
            m_current = &font;
            return true;
        }
        // A texture font is never reused: each selection makes a new one.
        if (m_current == &font)
            m_current = nullptr;
        m_fonts.erase(it);
        break;
    }
    std::unique_ptr<BaseFont> renderer = MakeFontRenderer(type, name, size);
    if (!renderer || !renderer->HasFont())
        return false;
    m_current = renderer.get();
    m_fonts.push_back(std::move(renderer));
    return true;
}

void FontCache::DrawText(const std::string &text, const Pt3d &point, double angle,
                         const Color4 *background) {
    if (!m_current)
        return;
    if (std::fabs(angle) > 1e-6 && (m_current->GetType() == 4 || m_current->GetType() == 5))
        SelectCurrentFontAs(3);
    if (m_current)
        m_current->Render(text, point, angle, background);
}

bool FontCache::GetTextExtent(const std::string &text, float &width, float &height, float &descent,
                              bool exact) const {
    return m_current && m_current->GetTextExtent(text, width, height, descent, exact);
}

void FontCache::Clear() {
    m_current = nullptr;
    m_fonts.clear();
    if (FontModule().current == this)
        FontModule().current = nullptr;
}

} // namespace zyl::opengl::priv
