#pragma once

#include "Shared1/mfc/controls/ControlIds.h"

#include <QDialog>

namespace dem_test {

// The dialog's control of that id as its own class.
template <class W> W *Item(QDialog &a_dialog, int a_id) {
    return qobject_cast<W *>(zyl::mfc::GetDlgItem(&a_dialog, a_id));
}

} // namespace dem_test
