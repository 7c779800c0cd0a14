#pragma once

#include "Shared1/mfc/controls/DataExchange.h"

#include <QPushButton>

#include <cstdint>

namespace zyl {

// The button that shows and picks a colour (0x00BBGGRR). Its kinds keep the
// values of a display attribute beside the colour.
class CColorButton : public QPushButton {
  public:
    explicit CColorButton(QWidget *parent = nullptr);

    std::uint32_t GetColor() const { return m_colour; }
    void SetColor(std::uint32_t colour);

  protected:
    // Shows the button's value on its face.
    virtual void DrawSample();

  private:
    std::uint32_t m_colour = 0;
};

// Exchanges the button's colour with a colour value.
void DDX_ColorButton(CDataExchange *pDX, int id, std::uint32_t &colour);

} // namespace zyl
