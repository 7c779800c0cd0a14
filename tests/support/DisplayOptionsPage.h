#pragma once

#include "Shared1/mfc/controls/ListCtrlJUVL.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/TabDialogJUVL.h"
#include "source/display/dpDisplayOptionsPages.h"
#include "source/display/ui/CDlgDisplayOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace yvd_test {

// Opens the Display Options dialog with every page listed, selects the
// entry and lets the script play the user's part on the dialog and the
// page of the entry's area.
inline void
OnDisplayOptionsPage(const std::string &entry, int areaId,
                     const std::function<void(CDlgDisplayOptions &dialog, QWidget &page)> &script) {
    const bool existingOnly = dpShowExistingDataPagesOnly();
    dpShowExistingDataPagesOnly() = false;
    bool ran = false;
    zyl::mfc::ModalDialogScript() = [&](QDialog &shown) {
        auto &dialog = static_cast<CDlgDisplayOptions &>(shown);
        auto *list =
            static_cast<zyl::CListCtrlJUVL *>(dialog.GetDlgItem(CDlgDisplayOptions::kPageListId));
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().toStdString() == entry)
                list->SelectItem(row, true);
        ran = true;
        script(dialog, *dialog.PageArea(areaId)->GetCurrentPage());
    };
    dpOpenDisplayOptions(0);
    zyl::mfc::ModalDialogScript() = nullptr;
    dpShowExistingDataPagesOnly() = existingOnly;
    EXPECT_TRUE(ran) << entry;
}

} // namespace yvd_test
