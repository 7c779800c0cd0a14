#pragma once

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/MessageIds.h"

#include <QTest>

namespace yvd_test {

// Clicks the dialog's OK button as a user would.
inline void PressOk(QWidget &dialog) {
    QTest::mouseClick(zyl::mfc::GetDlgItem(&dialog, zyl::mfc::IDOK), Qt::LeftButton);
}

} // namespace yvd_test
