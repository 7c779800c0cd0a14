#pragma once

#include "shared/mfc/ui/ColorButton.h"

namespace zyl {

// The colour buttons of line, point, symbol and fill attributes: each keeps
// its kind's values beside the colour.

class CColorButtonLine : public CColorButton {
  public:
    using CColorButton::CColorButton;
    int GetWidth() const { return m_width; }
    // Only 1 to 100 pixels are taken; other widths are ignored.
    void SetWidth(int width);
    int GetStyle() const { return m_style; }
    // 1 dashed, anything else solid (0).
    void SetStyle(int style) { m_style = style == 1 ? 1 : 0; }

  private:
    int m_style = 0;
    int m_width = 1;
};

class CColorButtonPoint : public CColorButton {
  public:
    using CColorButton::CColorButton;
    int GetRadius() const { return m_radius; }
    // Kept within the point sizes OpenGL draws.
    void SetRadius(int radius);

  private:
    int m_radius = 1;
};

class CColorButtonSymbol : public CColorButton {
  public:
    using CColorButton::CColorButton;
    int GetSize() const { return m_size; }
    // Kept within the point sizes OpenGL draws.
    void SetSize(int size);
    int GetSymbol() const { return m_symbol; }
    void SetSymbol(int symbol) { m_symbol = symbol; }

  private:
    int m_size = 5;
    int m_symbol = 0;
};

class CColorButtonPattern : public CColorButton {
  public:
    using CColorButton::CColorButton;
    int GetPattern() const { return m_pattern; }
    void SetPattern(int pattern) { m_pattern = pattern; }
    bool GetOpaque() const { return m_opaque; }
    void SetOpaque(bool opaque) { m_opaque = opaque; }

  private:
    bool m_opaque = false;
    int m_pattern = 0;
};

} // namespace zyl
