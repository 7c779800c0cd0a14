#include "Shared1/mfc/spreadsheet/InPlaceTimeCtrl.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/GridCellTimeCtrl.h"
#include "shared/datasets/ParseDateText.h"
#include "shared/general/gen_dates_times.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>

namespace zyl {

namespace {

QDateTime TimeCtrlQDateTime(const COleDateTime &value) {
    return QDateTime(QDate(value.GetYear(), value.GetMonth(), value.GetDay()),
                     QTime(value.GetHour(), value.GetMinute(), value.GetSecond()));
}

} // namespace

QString CInPlaceTimeCtrl::QuotedPicture(const QString &picture) {
    QString quoted;
    bool inLiteral = false;
    for (const QChar c : picture) {
        if (c.isLetter() == inLiteral) {
            quoted += '\'';
            inLiteral = !inLiteral;
        }
        quoted += c;
    }
    // A picture ending in literal text gets its quote closed.
    if (inLiteral)
        quoted += '\'';
    return quoted;
}

CInPlaceTimeCtrl::CInPlaceTimeCtrl(CGridCellTimeCtrl *cell, QRect rect, int ctrlId, QPoint point,
                                   CGridCtrl *grid, int row, int col, bool withTime,
                                   const std::string &pickerFormat, const std::string &textFormat)
    : QDateTimeEdit(grid->viewport()), m_cell(cell), m_grid(grid), m_withTime(withTime), m_row(row),
      m_col(col), m_textFormat(textFormat) {
    mfc::SetDlgCtrlID(this, ctrlId);
    setAttribute(Qt::WA_DeleteOnClose);
    setCalendarPopup(true);
    setGeometry(rect);
    if (cell->m_value)
        setDateTime(TimeCtrlQDateTime(*cell->m_value));
    if (!pickerFormat.empty()) {
        setDisplayFormat(QString::fromStdString(pickerFormat));
    } else {
        const QLocale locale;
        QString picture =
            QuotedPicture(PlainDateTimePicture(locale.dateFormat(QLocale::ShortFormat)));
        if (withTime)
            picture +=
                " " + QuotedPicture(PlainDateTimePicture(locale.timeFormat(QLocale::LongFormat)));
        setDisplayFormat(picture);
    }
    show();
    setFocus();
    // A click on the cell's arrow drops the calendar down.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(point), mapToGlobal(QPointF(point)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(this, &press);
    m_ready = true;
}

bool CInPlaceTimeCtrl::IsCalendarDropped() const {
    return calendarWidget() && calendarWidget()->isVisible();
}

bool CInPlaceTimeCtrl::event(QEvent *event) {
    // Tab belongs to the picker, not to the dialog's focus chain.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            return true;
        }
    }
    return QDateTimeEdit::event(event);
}

void CInPlaceTimeCtrl::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool ends =
        key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
        key == Qt::Key_Enter ||
        (control && (key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Left ||
                     key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down));
    if (ends && !IsCalendarDropped()) {
        m_lastKey = key;
        if (m_grid)
            m_grid->setFocus();
        EndEdit();
        return;
    }
    if (ends)
        return;
    QDateTimeEdit::keyPressEvent(event);
}

void CInPlaceTimeCtrl::focusOutEvent(QFocusEvent *event) {
    QDateTimeEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || IsCalendarDropped() || hasFocus() || !m_ready)
        return;
    EndEdit();
}

void CInPlaceTimeCtrl::EndEdit() {
    if (m_ending)
        return;
    m_ending = true;
    const QDateTime picked = dateTime();
    const COleDateTime value(picked.date().year(), picked.date().month(), picked.date().day(),
                             picked.time().hour(), picked.time().minute(), picked.time().second());
    m_cell->m_value = value;
    std::string text = m_textFormat.empty()
                           ? std::string(gnFormatDateTime(&value, GN_DATE | GN_TIME).GetString())
                           : value.Format(m_textFormat.c_str());
    if (!m_withTime)
        text = text.substr(0, text.find(' '));
    if (m_grid)
        m_grid->OnInPlaceEditEnded(m_row, m_col, text, m_lastKey);
    hide();
    close();
}

} // namespace zyl
