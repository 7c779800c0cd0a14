#include "shared/mfc/ui/ColorButton.h"

namespace zyl {

CColorButton::CColorButton(QWidget *parent) : QPushButton(parent) {}

void CColorButton::SetColor(std::uint32_t colour) {
    m_colour = colour;
    DrawSample();
}

void CColorButton::DrawSample() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, QColor(static_cast<int>(m_colour & 0xFF),
                                              static_cast<int>((m_colour >> 8) & 0xFF),
                                              static_cast<int>((m_colour >> 16) & 0xFF)));
    setPalette(palette);
}

void DDX_ColorButton(CDataExchange *pDX, int id, std::uint32_t &colour) {
    auto *button = dynamic_cast<CColorButton *>(pDX->PrepareCtrl(id));
    if (!button)
        return;
    if (pDX->m_bSaveAndValidate)
        colour = button->GetColor();
    else
        button->SetColor(colour);
}

} // namespace zyl
