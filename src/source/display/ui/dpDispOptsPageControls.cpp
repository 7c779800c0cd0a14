#include "source/display/ui/dpDispOptsPageControls.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/DialogJUVL.h"

#include <QGridLayout>

void dpAddCheckRow(zyl::CDialogJUVL &page, QGridLayout &layout, int row, int checkId,
                   const char *text, int buttonId, QWidget *button) {
    layout.addWidget(page.Control(checkId, new zyl::CToggleBoxJUVL(text)), row, 0);
    if (button)
        layout.addWidget(page.Control(buttonId, button), row, 1);
}

void dpSetCheckBoxes(const zyl::CDialogJUVL &page, std::initializer_list<int> ids, bool checked) {
    for (const int id : ids)
        static_cast<QAbstractButton *>(page.GetDlgItem(id))->setChecked(checked);
}

bool dpIsCheckBoxChecked(const zyl::CDialogJUVL &page, int id) {
    return static_cast<QAbstractButton *>(page.GetDlgItem(id))->isChecked();
}
