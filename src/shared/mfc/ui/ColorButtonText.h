#pragma once

#include "Shared1/fonts/Font.h"
#include "Shared1/mfc/controls/DataExchange.h"

#include <QPushButton>

#include <cstdint>
#include <string>

namespace zyl {

// The colour button of a text attribute: a colour (0x00BBGGRR) and a font
// record, with a sample text drawn in that font and colour.
class CColorButtonText : public QPushButton {
    Q_OBJECT
  public:
    explicit CColorButtonText(QWidget *parent = nullptr);

    std::uint32_t GetColor() const { return m_colour; }
    void SetColor(std::uint32_t colour);
    Font GetFontRecord() const { return m_font; }
    // A record that holds no font stores the shared default record instead.
    void SetFontRecord(const Font &font);
    void SetSampleText(const std::string &text);

  private:
    void ShowSample();

    std::uint32_t m_colour = 0;
    Font m_font;
    std::string m_sampleText = "AaBbCc";
};

// Exchanges the button's colour with a colour value.
void DDX_ColorButton(CDataExchange *pDX, int id, std::uint32_t &colour);

} // namespace zyl
