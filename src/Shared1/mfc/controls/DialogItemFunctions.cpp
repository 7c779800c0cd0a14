#include "Shared1/mfc/controls/DialogItemFunctions.h"

#include "Shared1/mfc/controls/BuddyValue.h"
#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/num_util/NumberToString.h"

using zyl::mfc::GetDlgItem;

bool EnableDlgItem(QWidget *dialog, int id, bool enable) {
    QWidget *control = GetDlgItem(dialog, id);
    if (!control)
        return false;
    if (control->isEnabled() != enable) {
        control->setEnabled(enable);
        control->update();
    }
    return true;
}

bool EnableDlgItemChar(QWidget *dialog, int id, char enable) {
    return EnableDlgItem(dialog, id, enable != 0);
}

bool EnableDlgItemInt(QWidget *dialog, int id, int enable) {
    return EnableDlgItem(dialog, id, enable != 0);
}

bool DisableDlgItem(QWidget *dialog, int id, char disable) {
    return EnableDlgItem(dialog, id, disable == 0);
}

bool EnableDlgItemOn(QWidget *dialog, int id) { return EnableDlgItem(dialog, id, true); }

bool ShowDlgItem(QWidget *dialog, int id, bool show) {
    QWidget *control = GetDlgItem(dialog, id);
    if (!control)
        return false;
    control->setVisible(show);
    return true;
}

bool ShowDlgItemInt(QWidget *dialog, int id, int show) {
    return ShowDlgItem(dialog, id, show != 0);
}

bool ShowDlgItemOn(QWidget *dialog, int id) { return ShowDlgItem(dialog, id, true); }

bool SetDlgItemTextChecked(QWidget *dialog, int id, const std::string &text) {
    QWidget *control = GetDlgItem(dialog, id);
    if (!control)
        return false;
    zyl::mfc::SetWindowText(control, text);
    return true;
}

bool SetDlgItemDouble(QWidget *dialog, int id, double value, int decimals) {
    QWidget *control = GetDlgItem(dialog, id);
    if (!control)
        return false;
    if (auto *edit = dynamic_cast<zyl::CEditJUVLFloat *>(control))
        edit->SetValue(value, decimals);
    else
        zyl::mfc::SetWindowText(control, zyl::NumberToStdString(value, decimals, 15, 0));
    return true;
}

bool SetDlgItemIntValue(QWidget *dialog, int id, int value) {
    QWidget *control = GetDlgItem(dialog, id);
    if (!control)
        return false;
    if (auto *edit = dynamic_cast<zyl::CEditJUVLFloat *>(control))
        edit->SetValue(value);
    else
        zyl::mfc::SetWindowText(control, zyl::IntToStdString(value, 0, 15, 0));
    return true;
}

bool LinkDlgItems(QWidget *dialog, int idA, int idB) {
    QWidget *a = GetDlgItem(dialog, idA);
    QWidget *b = GetDlgItem(dialog, idB);
    if (!a || !b)
        return false;
    if (auto *link = dynamic_cast<zyl::mfc::BuddyLink *>(a))
        link->SetBuddy(idB);
    if (auto *link = dynamic_cast<zyl::mfc::BuddyLink *>(b))
        link->SetBuddy(idA);
    return true;
}
