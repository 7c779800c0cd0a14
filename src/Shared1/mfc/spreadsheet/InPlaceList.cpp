#include "Shared1/mfc/spreadsheet/InPlaceList.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/grid/GridCtrl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

namespace zyl {

CInPlaceList::CInPlaceList(CGridCtrl *grid, QRect rect, bool listOnly, int ctrlId, int row, int col,
                           const std::vector<std::string> &options, const std::string &text,
                           int firstKey)
    : QComboBox(grid->viewport()), m_grid(grid), m_initialText(text), m_row(row), m_col(col) {
    mfc::SetDlgCtrlID(this, ctrlId);
    setAttribute(Qt::WA_DeleteOnClose);
    setEditable(!listOnly);
    setMaxVisibleItems(4);
    setFont(grid->GetDefaultCell(false, false)->GetFont());
    for (const std::string &option : options)
        addItem(QString::fromStdString(option));
    setGeometry(rect);
    const int found =
        findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentIndex(found);
    if (found < 0 && isEditable())
        setEditText(QString::fromStdString(text));
    connect(this, &QComboBox::activated, this, [this] {
        if (!isEditable())
            LeaveWithKey(0);
    });
    show();
    setFocus();
    if (QLineEdit *edit = lineEdit()) {
        edit->installEventFilter(this);
        switch (firstKey) {
        case 1:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            edit->end(false);
            break;
        case Qt::Key_Backspace:
            edit->end(false);
            edit->backspace();
            break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            edit->selectAll();
            break;
        default:
            edit->selectAll();
            if (firstKey > 0 && firstKey < 0x110000) {
                const char32_t character = char32_t(firstKey);
                edit->insert(QString::fromUcs4(&character, 1));
            }
            break;
        }
    }
    showPopup();
    m_ready = true;
}

int CInPlaceList::DropDownWidth() const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int index = 0; index < count(); ++index)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(index)));
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return std::min(200, widest + bar + metrics.horizontalAdvance('0'));
}

void CInPlaceList::showPopup() {
    view()->setMinimumWidth(DropDownWidth());
    QComboBox::showPopup();
}

bool CInPlaceList::HandleKey(QKeyEvent *event) {
    const int key = event->key();
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Escape:
        if (isEditable())
            setEditText(QString::fromStdString(m_initialText));
        else
            setCurrentIndex(findText(QString::fromStdString(m_initialText),
                                     Qt::MatchExactly | Qt::MatchCaseSensitive));
        LeaveWithKey(Qt::Key_Escape);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        LeaveWithKey(key);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (control) {
            LeaveWithKey(key);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void CInPlaceList::keyPressEvent(QKeyEvent *event) {
    if (!HandleKey(event))
        QComboBox::keyPressEvent(event);
}

bool CInPlaceList::eventFilter(QObject *watched, QEvent *event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress &&
        HandleKey(static_cast<QKeyEvent *>(event)))
        return true;
    // The edit control holds the focus of an editable list.
    if (watched == lineEdit() && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason &&
        !view()->isVisible() && m_ready)
        EndEdit();
    return QComboBox::eventFilter(watched, event);
}

void CInPlaceList::LeaveWithKey(int key) {
    m_lastKey = key;
    hidePopup();
    if (m_grid)
        m_grid->setFocus();
    EndEdit();
}

void CInPlaceList::focusOutEvent(QFocusEvent *event) {
    QComboBox::focusOutEvent(event);
    // The dropped list takes the focus without ending the edit.
    if (event->reason() == Qt::PopupFocusReason || view()->isVisible() || !m_ready)
        return;
    EndEdit();
}

void CInPlaceList::EndEdit() {
    if (m_ending)
        return;
    m_ending = true;
    if (m_grid)
        m_grid->OnInPlaceEditEnded(m_row, m_col, currentText().toStdString(), m_lastKey);
    hide();
    close();
}

} // namespace zyl
