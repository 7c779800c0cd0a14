#include "Shared1/mfc/grid/GridCell.h"

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/grid/GridDefaultCell.h"
#include "Shared1/mfc/grid/InPlaceEdit.h"

namespace zyl {

CGridCell::~CGridCell() = default;

CGridCell::Attributes &CGridCell::Attrs() {
    if (!m_attributes)
        m_attributes = std::make_unique<Attributes>();
    return *m_attributes;
}

void CGridCell::SetFormat(unsigned format) { Attrs().format = format; }
void CGridCell::SetTextClr(GridColour colour) { Attrs().textColour = colour; }
void CGridCell::SetBackClr(GridColour colour) { Attrs().backColour = colour; }
void CGridCell::SetMargin(unsigned margin) { Attrs().margin = margin; }
void CGridCell::SetBackPattern(int pattern) { Attrs().backPattern = pattern; }
void CGridCell::SetPasteDelimiters(const std::string &delimiters) {
    Attrs().pasteDelimiters = delimiters;
}

void CGridCell::SetFont(const QFont *font) {
    if (font)
        Attrs().font = *font;
    else if (m_attributes)
        m_attributes->font.reset();
}

unsigned CGridCell::OwnFormat() const {
    return m_attributes ? m_attributes->format : GRID_FORMAT_DEFAULT;
}
unsigned CGridCell::OwnMargin() const {
    return m_attributes ? m_attributes->margin : GRID_FORMAT_DEFAULT;
}

unsigned CGridCell::GetFormat() const {
    const unsigned own = OwnFormat();
    if (own != GRID_FORMAT_DEFAULT)
        return own;
    const CGridDefaultCell *defaults = GetDefaultCell();
    return defaults ? defaults->GetFormat() : 0;
}

unsigned CGridCell::GetMargin() const {
    const unsigned own = OwnMargin();
    if (own != GRID_FORMAT_DEFAULT)
        return own;
    const CGridDefaultCell *defaults = GetDefaultCell();
    return defaults ? defaults->GetMargin() : 0;
}

QFont CGridCell::GetFont() const {
    if (m_attributes && m_attributes->font)
        return *m_attributes->font;
    const CGridDefaultCell *defaults = GetDefaultCell();
    return defaults ? defaults->GetFont() : QFont();
}

GridColour CGridCell::GetTextClr() const {
    return m_attributes ? m_attributes->textColour : GRID_CLR_DEFAULT;
}
GridColour CGridCell::GetBackClr() const {
    return m_attributes ? m_attributes->backColour : GRID_CLR_DEFAULT;
}
int CGridCell::GetBackPattern() const { return m_attributes ? m_attributes->backPattern : -1; }
QWidget *CGridCell::GetEditWnd() const { return m_attributes ? m_attributes->editor : nullptr; }
bool CGridCell::IsDefaultFont() const { return !m_attributes || !m_attributes->font; }
bool CGridCell::IsEditing() const { return m_attributes && m_attributes->editing; }
std::string CGridCell::GetPasteDelimiters() const {
    return m_attributes ? m_attributes->pasteDelimiters : "\t";
}

void CGridCell::Reset() {
    CGridCellBase::Reset();
    m_text.clear();
    m_data = 0;
    m_image = -1;
    m_grid = nullptr;
    m_attributes.reset();
}

void CGridCell::SetEditing(bool editing, QWidget *editor) {
    if (!editing && !m_attributes)
        return;
    Attributes &attributes = Attrs();
    attributes.editing = editing;
    attributes.editor = editor;
}

bool CGridCell::Edit(int row, int col, QRect rect, QPoint, int ctrlId, int key) {
    if (IsEditing()) {
        if (auto *editor = qobject_cast<CInPlaceEdit *>(GetEditWnd()))
            editor->SendChar(key);
        return true;
    }
    const unsigned format = GetFormat();
    unsigned alignment = DT_LEFT;
    if (format & DT_RIGHT)
        alignment = DT_RIGHT;
    else if (format & DT_CENTER)
        alignment = DT_CENTER;
    SetEditing(true,
               new CInPlaceEdit(GetGrid(), rect, alignment, ctrlId, row, col, GetText(), key));
    return true;
}

void CGridCell::EndEdit() {
    if (auto *editor = qobject_cast<CInPlaceEdit *>(GetEditWnd()))
        editor->EndEdit();
}

void CGridCell::OnEndEdit() { SetEditing(false, nullptr); }

} // namespace zyl
