#include "source/display/ui/dpPageControlsWidgets.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"

#include <QCheckBox>

DispOptsPageControls dpReadPageChecks(const QWidget &page) {
    DispOptsPageControls controls;
    for (const QCheckBox *check : page.findChildren<QCheckBox *>())
        controls.checked[zyl::mfc::GetDlgCtrlID(check)] = check->isChecked();
    return controls;
}

void dpShowPageControls(QWidget &page, const DispOptsPageControls &controls) {
    for (const auto &[id, on] : controls.checked)
        if (auto *check = qobject_cast<QCheckBox *>(zyl::mfc::GetDlgItem(&page, id)))
            check->setChecked(on);
    for (const auto &[id, on] : controls.enabled)
        EnableDlgItem(&page, id, on);
    for (const auto &[id, on] : controls.visible)
        ShowDlgItem(&page, id, on);
}

void dpRunPageRule(QWidget &page, const std::function<void(DispOptsPageControls &)> &rule) {
    DispOptsPageControls controls = dpReadPageChecks(page);
    rule(controls);
    dpShowPageControls(page, controls);
}
