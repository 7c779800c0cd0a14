#include "Shared1/mfc/controls/ComboBoxJUVL.h"

#include "Shared1/qt/TextConversion.h"

namespace zyl {

CComboBoxJUVL::CComboBoxJUVL(QWidget *parent) : QComboBox(parent) {}

int CComboBoxJUVL::AddString(const std::string &text) {
    addItem(qt::ToQString(text));
    return count() - 1;
}

void CComboBoxJUVL::SetCurSel(int index) {
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

} // namespace zyl
