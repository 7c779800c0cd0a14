#pragma once

#include "Shared1/mfc/controls/ControlIds.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace yvd_test {

// A scripted dialog's control by id, of the kind asked, or null.
template <class T> T *DialogItem(QWidget &dialog, int id) {
    return dynamic_cast<T *>(zyl::mfc::GetDlgItem(&dialog, id));
}

inline bool IsDialogItemEnabled(QWidget &dialog, int id) {
    return zyl::mfc::GetDlgItem(&dialog, id)->isEnabled();
}

// Replaces an edit's text by typing, as a user would; the dialog is made
// the active window first so the edit gets and later loses the focus.
inline void TypeIntoDialogItem(QWidget &dialog, int id, const char *text) {
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto *edit = DialogItem<QLineEdit>(dialog, id);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Clicks a check box or radio button on its box: a click beyond its text
// misses it.
inline void ClickDialogCheckBox(QWidget &dialog, int id) {
    auto *check = DialogItem<QAbstractButton>(dialog, id);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
}

} // namespace yvd_test
