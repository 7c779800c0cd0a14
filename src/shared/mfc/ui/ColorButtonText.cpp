#include "shared/mfc/ui/ColorButtonText.h"

#include "Shared1/qt/TextConversion.h"

#include <cstdlib>
#include <cstring>

namespace zyl {

CColorButtonText::CColorButtonText(QWidget *parent) : QPushButton(parent) {
    m_font = *GetDefaultFontRecord();
    ShowSample();
}

void CColorButtonText::SetColor(std::uint32_t colour) {
    m_colour = colour;
    ShowSample();
}

void CColorButtonText::SetFontRecord(const Font &font) {
    m_font = font.kind == Font::CUSTOM ? font : *GetDefaultFontRecord();
    ShowSample();
}

void CColorButtonText::SetSampleText(const std::string &text) {
    m_sampleText = text;
    ShowSample();
}

void CColorButtonText::ShowSample() {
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
    palette.setColor(QPalette::ButtonText, QColor(static_cast<int>(m_colour & 0xFF),
                                                  static_cast<int>((m_colour >> 8) & 0xFF),
                                                  static_cast<int>((m_colour >> 16) & 0xFF)));
    setPalette(palette);
    setText(zyl::qt::ToQString(m_sampleText));
}

void DDX_ColorButton(CDataExchange *pDX, int id, std::uint32_t &colour) {
    auto *button = dynamic_cast<CColorButtonText *>(pDX->PrepareCtrl(id));
    if (!button)
        return;
    if (pDX->m_bSaveAndValidate)
        colour = button->GetColor();
    else
        button->SetColor(colour);
}

} // namespace zyl
