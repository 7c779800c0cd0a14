#include "shared/mfc/ui/ColorButtonText.h"

#include "Shared1/qt/TextConversion.h"

#include <cstdlib>
#include <cstring>

namespace zyl {

CColorButtonText::CColorButtonText(QWidget *parent) : CColorButton(parent) {
    m_font = *GetDefaultFontRecord();
    DrawSample();
}

void CColorButtonText::SetFontRecord(const Font &font) {
    m_font = font.kind == Font::CUSTOM ? font : *GetDefaultFontRecord();
    DrawSample();
}

void CColorButtonText::SetSampleText(const std::string &text) {
    m_sampleText = text;
    DrawSample();
}

void CColorButtonText::DrawSample() {
    QFont sample = font();
    if (m_font.kind == Font::CUSTOM) {
        const LOGFONTA &description = m_font.description;
        const std::size_t length = strnlen(description.lfFaceName, sizeof description.lfFaceName);
        if (length > 0)
            sample.setFamily(zyl::qt::ToQString(std::string(description.lfFaceName, length)));
        if (description.lfHeight != 0)
            sample.setPixelSize(std::abs(description.lfHeight));
        sample.setBold(description.lfWeight >= 700);
        sample.setItalic(description.lfItalic != 0);
    }
    setFont(sample);
    QPalette palette = this->palette();
    palette.setColor(QPalette::ButtonText, QColor(static_cast<int>(GetColor() & 0xFF),
                                                  static_cast<int>((GetColor() >> 8) & 0xFF),
                                                  static_cast<int>((GetColor() >> 16) & 0xFF)));
    setPalette(palette);
    setText(zyl::qt::ToQString(m_sampleText));
}

} // namespace zyl
