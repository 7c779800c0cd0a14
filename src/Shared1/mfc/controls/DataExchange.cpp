#include "Shared1/mfc/controls/DataExchange.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/EditJUVL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace zyl::mfc {

CDataExchange::CDataExchange(QWidget *dialog, bool saveAndValidate)
    : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

QWidget *CDataExchange::PrepareCtrl(int id) const { return GetDlgItem(m_pDlgWnd, id); }

void CDataExchange::Fail(QWidget *control, const std::string &message) const {
    throw Failure{message, control};
}

} // namespace zyl::mfc

namespace {

// The whole text, blanks around it aside, must be the number.
template <class T> bool ParseWhole(const std::string &text, const char *format, T &value) {
    int consumed = 0;
    const std::string pattern = std::string(" ") + format + " %n";
    if (std::sscanf(text.c_str(), pattern.c_str(), &value, &consumed) != 1)
        return false;
    return static_cast<std::size_t>(consumed) == text.size();
}

Qt::CheckState ToCheckState(int value) {
    return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

int FromCheckState(Qt::CheckState state) {
    return state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
}

} // namespace

void DDX_Text(CDataExchange *pDX, int id, std::string &value) {
    QWidget *control = pDX->PrepareCtrl(id);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        value = zyl::mfc::GetWindowText(control);
    else
        zyl::mfc::SetWindowText(control, value);
}

void DDX_Text(CDataExchange *pDX, int id, CString &value) {
    std::string text = value.ToStdString();
    DDX_Text(pDX, id, text);
    value = text;
}

void DDX_Text(CDataExchange *pDX, int id, int &value) {
    QWidget *control = pDX->PrepareCtrl(id);
    if (!control)
        return;
    if (!pDX->m_bSaveAndValidate) {
        zyl::mfc::SetWindowText(control, std::to_string(value));
        return;
    }
    int parsed = 0;
    if (!ParseWhole(zyl::mfc::GetWindowText(control), "%d", parsed))
        pDX->Fail(control, "Please enter a whole number.");
    value = parsed;
}

void DDX_Text(CDataExchange *pDX, int id, double &value) {
    QWidget *control = pDX->PrepareCtrl(id);
    if (!control)
        return;
    if (!pDX->m_bSaveAndValidate) {
        char text[64];
        std::snprintf(text, sizeof text, "%.15g", value);
        zyl::mfc::SetWindowText(control, text);
        return;
    }
    double parsed = 0;
    if (!ParseWhole(zyl::mfc::GetWindowText(control), "%lf", parsed) || !std::isfinite(parsed))
        pDX->Fail(control, "Please enter a number.");
    value = parsed;
}

void DDX_Check(CDataExchange *pDX, int id, int &value) {
    auto *box = qobject_cast<QCheckBox *>(pDX->PrepareCtrl(id));
    if (!box)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = FromCheckState(box->checkState());
    } else {
        box->setTristate(box->isTristate() || value == 2);
        box->setCheckState(ToCheckState(value));
    }
}

void DDX_Radio(CDataExchange *pDX, int id, int &value) {
    std::vector<QRadioButton *> group;
    while (auto *radio =
               qobject_cast<QRadioButton *>(pDX->PrepareCtrl(id + static_cast<int>(group.size()))))
        group.push_back(radio);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (group[i]->isChecked())
                value = static_cast<int>(i);
        return;
    }
    for (std::size_t i = 0; i < group.size(); ++i) {
        // Auto-exclusive buttons cannot all be cleared otherwise.
        const bool exclusive = group[i]->autoExclusive();
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(static_cast<int>(i) == value);
        group[i]->setAutoExclusive(exclusive);
    }
}

void DDX_CBIndex(CDataExchange *pDX, int id, int &value) {
    auto *combo = dynamic_cast<QComboBox *>(pDX->PrepareCtrl(id));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate)
        value = combo->currentIndex();
    else
        combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
}

void DDX_FloatEdit(CDataExchange *pDX, int id, double &value, int decimals) {
    auto *edit = dynamic_cast<zyl::CEditJUVLFloat *>(pDX->PrepareCtrl(id));
    if (!edit) {
        DDX_Text(pDX, id, value);
        return;
    }
    if (!pDX->m_bSaveAndValidate)
        edit->SetValue(value, decimals);
    else if (auto *integer = dynamic_cast<zyl::CEditJUVLInt *>(edit))
        value = integer->GetValue();
    else
        value = edit->GetValue();
}

void DDX_IntEdit(CDataExchange *pDX, int id, int &value) {
    auto *edit = dynamic_cast<zyl::CEditJUVLFloat *>(pDX->PrepareCtrl(id));
    if (!edit) {
        DDX_Text(pDX, id, value);
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        edit->SetValue(value);
    } else if (auto *integer = dynamic_cast<zyl::CEditJUVLInt *>(edit)) {
        value = integer->GetValue();
    } else {
        const double real = std::trunc(edit->GetValue());
        value = static_cast<int>(std::clamp(real, -2147483648.0, 2147483647.0));
    }
}

void DDX_CheckByte(CDataExchange *pDX, int id, unsigned char &value) {
    int state = value;
    DDX_Check(pDX, id, state);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<unsigned char>(state);
}

void DDX_CheckBool(CDataExchange *pDX, int id, bool &value) {
    int state = value ? 1 : 0;
    DDX_Check(pDX, id, state);
    if (pDX->m_bSaveAndValidate)
        value = state != 0;
}

void DDX_RadioDirect(QWidget *dialog, int id, int &value, bool save) {
    CDataExchange exchange(dialog, save);
    DDX_Radio(&exchange, id, value);
}

void DDX_TextBuffer(CDataExchange *pDX, int id, char *buffer, int capacity) {
    if (!buffer || capacity <= 0)
        return;
    std::string text(buffer, strnlen(buffer, static_cast<std::size_t>(capacity)));
    DDX_Text(pDX, id, text);
    if (pDX->m_bSaveAndValidate) {
        const std::size_t length = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
        std::memcpy(buffer, text.data(), length);
        buffer[length] = '\0';
    }
}

void DDX_StdString(CDataExchange *pDX, int id, std::string &value) { DDX_Text(pDX, id, value); }
