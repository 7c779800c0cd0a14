#pragma once

#include "Shared1/fonts/Font.h"
#include "shared/mfc/ui/ColorButton.h"

#include <cstdint>
#include <string>

namespace zyl {

// The colour button of a text attribute: a colour (0x00BBGGRR) and a font
// record, with a sample text drawn in that font and colour.
class CColorButtonText : public CColorButton {
    Q_OBJECT
  public:
    explicit CColorButtonText(QWidget *parent = nullptr);

    Font GetFontRecord() const { return m_font; }
    // A record that holds no font stores the shared default record instead.
    void SetFontRecord(const Font &font);
    void SetSampleText(const std::string &text);

  protected:
    void DrawSample() override;

  private:
    Font m_font;
    std::string m_sampleText = "AaBbCc";
};

} // namespace zyl
