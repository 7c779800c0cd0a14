#pragma once

#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"

namespace zyl {

// The spreadsheet of the properties pane and the resizable table dialogs:
// right clicks go to its parent, which shows its own row menu.
class SsResizableSpreadSheet : public CSpreadSheetJUVL {
    Q_OBJECT
  public:
    explicit SsResizableSpreadSheet(QWidget *parent = nullptr) : CSpreadSheetJUVL(parent) {
        m_rightClickToParent = true;
    }
};

} // namespace zyl
