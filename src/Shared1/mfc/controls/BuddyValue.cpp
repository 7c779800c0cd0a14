#include "Shared1/mfc/controls/BuddyValue.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"

#include <QWidget>

namespace zyl::mfc {

void PushValueToBuddy(QWidget *control, int buddyId, const BuddyValue &value) {
    if (!control->parentWidget() || buddyId <= 0)
        return;
    QWidget *dialog = control->window();
    QWidget *buddy = GetDlgItem(dialog, buddyId);
    if (auto *link = dynamic_cast<BuddyLink *>(buddy))
        link->TakeBuddyValue(value);
    else if (value.kind == BuddyValue::Integer)
        SetDlgItemIntValue(dialog, buddyId, value.integer);
    else
        SetDlgItemDouble(dialog, buddyId, value.real, value.decimals);
}

} // namespace zyl::mfc
