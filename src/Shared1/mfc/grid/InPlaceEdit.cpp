#include "Shared1/mfc/grid/InPlaceEdit.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/grid/GridCtrl.h"

#include <QApplication>
#include <QKeyEvent>

namespace zyl {

namespace {

bool InPlaceEditIsNavigationKey(int key) {
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

} // namespace

CInPlaceEdit::CInPlaceEdit(CGridCtrl *grid, QRect rect, unsigned alignment, int ctrlId, int row,
                           int col, const std::string &text, int firstKey)
    : QLineEdit(grid ? grid->viewport() : nullptr), m_grid(grid), m_initialText(text), m_row(row),
      m_col(col), m_exitOnArrows(firstKey != GRID_EDIT_BY_MOUSE), m_rect(rect) {
    mfc::SetDlgCtrlID(this, ctrlId);
    setAttribute(Qt::WA_DeleteOnClose);
    if (grid)
        setFont(grid->GetDefaultCell(false, false)->GetFont());
    setAlignment((alignment & DT_RIGHT)    ? Qt::AlignRight
                 : (alignment & DT_CENTER) ? Qt::AlignHCenter
                                           : Qt::AlignLeft);
    setText(QString::fromStdString(text));
    setGeometry(rect);
    show();
    setFocus();
    switch (firstKey) {
    case GRID_EDIT_BY_MOUSE:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        end(false);
        break;
    case Qt::Key_Backspace:
        end(false);
        backspace();
        break;
    case Qt::Key_Tab:
    case Qt::Key_Space:
    case Qt::Key_Home:
    case Qt::Key_End:
        selectAll();
        break;
    default:
        selectAll();
        if (!InPlaceEditIsNavigationKey(firstKey))
            SendChar(firstKey);
        break;
    }
    m_ready = true;
}

void CInPlaceEdit::SendChar(int key) {
    if (key <= 0 || key >= 0x110000)
        return;
    const char32_t character = char32_t(key);
    insert(QString::fromUcs4(&character, 1));
    WidenToText();
}

bool CInPlaceEdit::event(QEvent *event) {
    // Tab belongs to the editor, not to the dialog's focus chain.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QLineEdit::event(event);
}

void CInPlaceEdit::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    if (event->modifiers() & Qt::AltModifier) {
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        setText(QString::fromStdString(m_initialText));
        LeaveWithKey(Qt::Key_Return);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
        key == Qt::Key_Backtab) {
        LeaveWithKey(key);
        return;
    }
    if (InPlaceEditIsNavigationKey(key) &&
        (m_exitOnArrows || (event->modifiers() & Qt::ControlModifier))) {
        LeaveWithKey(key);
        return;
    }
    QLineEdit::keyPressEvent(event);
    if (!event->text().isEmpty())
        WidenToText();
}

void CInPlaceEdit::LeaveWithKey(int key) {
    m_lastKey = key;
    if (m_grid)
        m_grid->setFocus();
    // Without a window that can take the focus the edit still has to end.
    EndEdit();
}

void CInPlaceEdit::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    if (m_ready)
        EndEdit();
}

void CInPlaceEdit::EndEdit() {
    if (m_ending)
        return;
    m_ending = true;
    if (m_grid)
        m_grid->OnInPlaceEditEnded(m_row, m_col, text().toStdString(), m_lastKey);
    hide();
    close();
}

void CInPlaceEdit::WidenToText() {
    const QFontMetrics metrics(font());
    const int wanted = metrics.horizontalAdvance(text() + "  ") + 6;
    const int limit = parentWidget() ? parentWidget()->width() - m_rect.left() : wanted;
    const int width = std::max(m_rect.width(), std::min(wanted, limit));
    if (width != this->width())
        resize(width, height());
}

} // namespace zyl
