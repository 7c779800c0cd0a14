#include "Shared1/mfc/controls/ToolBarInDialog.h"

namespace zyl {

CToolBarInDialog::CToolBarInDialog(QWidget *parent) : ResourceToolBar(parent) {
    setMovable(false);
    setFloatable(false);
}

} // namespace zyl
