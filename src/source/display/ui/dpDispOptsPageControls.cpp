#include "source/display/ui/dpDispOptsPageControls.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/DialogJUVL.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "shared/general/gen_messages.h"
#include "shared/mfc/ui/ColorButton.h"

#include <QCheckBox>
#include <QGridLayout>

zyl::CToggleBoxJUVL *dpAddPageCheckBox(zyl::CDialogJUVL &page, QGridLayout &grid, int row,
                                       int column, int checkId, const char *text) {
    auto *check = page.Control(checkId, new zyl::CToggleBoxJUVL(text));
    grid.addWidget(check, row, column);
    return check;
}

void dpAddPageColourButton(zyl::CDialogJUVL &page, QGridLayout &grid, int row, int column,
                           int colourId, zyl::CColorButton *button) {
    grid.addWidget(page.Control(colourId, button), row, column);
}

void dpSetPageCheckBoxes(QWidget &page, std::initializer_list<int> checkIds, bool on) {
    for (int id : checkIds)
        if (auto *check = dynamic_cast<QCheckBox *>(zyl::mfc::GetDlgItem(&page, id)))
            check->setChecked(on);
}

void dpShowPageMessage(const std::string &message) {
    if (!message.empty())
        zyl::mfc::ShowMessage(gnMessageInformation, message);
}
