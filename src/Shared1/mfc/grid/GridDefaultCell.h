#pragma once

#include "Shared1/mfc/grid/GridCell.h"

namespace zyl {

// The defaults of one region of a grid (normal, fixed row, fixed column,
// fixed corner): every attribute its cells leave unset, and the sizes of new
// rows and columns, which follow its font.
class CGridDefaultCell : public CGridCell {
  public:
    CGridDefaultCell();

    // Reads as read-only always; data and state cannot be set.
    unsigned GetState() const override { return CGridCell::GetState() | GVIS_READONLY; }
    void SetData(std::intptr_t) override {}
    void SetState(unsigned) override {}
    // Measures the sizes with the font: margin one blank, width and height
    // of " XXXXXXXXXXXX ", the height then half as tall again.
    void SetFont(const QFont *font) override;
    QFont GetFont() const override { return m_font; }
    unsigned GetFormat() const override { return OwnFormat(); }
    unsigned GetMargin() const override { return OwnMargin(); }
    bool IsDefaultFont() const override { return false; }
    CGridDefaultCell *GetDefaultCell() const override { return nullptr; }

    virtual int GetAttribute() const { return m_attribute; }
    virtual void SetAttribute(int attribute) { m_attribute = attribute; }
    virtual int GetWidth() const { return m_width; }
    virtual int GetHeight() const { return m_height; }
    virtual void SetWidth(int width) { m_width = width; }
    virtual void SetHeight(int height) { m_height = height; }

  private:
    int m_width = 30;
    int m_height = 10;
    QFont m_font;
    int m_attribute = 0;
};

} // namespace zyl
