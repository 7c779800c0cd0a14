#include "Shared1/mfc/controls/ComboBoxJUVL.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/qt/TextConversion.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>

namespace zyl {

CComboBoxJUVL::CComboBoxJUVL(QWidget *parent) : QComboBox(parent) { setMouseTracking(true); }

int CComboBoxJUVL::AddString(const std::string &text) {
    m_fitDropDownWidth = true;
    addItem(qt::ToQString(text));
    return count() - 1;
}

int CComboBoxJUVL::InsertString(int index, const std::string &text) {
    m_fitDropDownWidth = true;
    const int at = index < 0 || index > count() ? count() : index;
    insertItem(at, qt::ToQString(text));
    return at;
}

void CComboBoxJUVL::SetCurSel(int index) {
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void CComboBoxJUVL::ShowControl(bool show) { setVisible(show); }

int CComboBoxJUVL::DropDownWidth() const {
    // Each entry also needs the list's two edges and its scroll bar.
    const int extra = 2 * 2 + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int width = this->width();
    for (int i = 0; i < count(); ++i)
        width = std::max(width, fontMetrics().horizontalAdvance(itemText(i)) + extra);
    return width;
}

void CComboBoxJUVL::showPopup() {
    if (m_fitDropDownWidth)
        view()->setMinimumWidth(DropDownWidth());
    QComboBox::showPopup();
}

void CComboBoxJUVL::mouseMoveEvent(QMouseEvent *event) {
    mfc::NotifyControlHover(this);
    QComboBox::mouseMoveEvent(event);
    event->accept();
}

CToggleBoxJUVL::CToggleBoxJUVL(const QString &text, QWidget *parent) : QCheckBox(text, parent) {
    setMouseTracking(true);
}

void CToggleBoxJUVL::ShowControl(bool show) { setVisible(show); }

void CToggleBoxJUVL::mouseMoveEvent(QMouseEvent *event) {
    mfc::NotifyControlHover(this);
    QCheckBox::mouseMoveEvent(event);
    event->accept();
}

} // namespace zyl
