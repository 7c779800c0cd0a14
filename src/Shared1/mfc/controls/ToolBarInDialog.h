#pragma once

#include "Shared1/mfc/controls/ResourceToolBar.h"

namespace zyl {

// A toolbar placed inside a dialog: it stays where the dialog puts it.
class CToolBarInDialog : public mfc::ResourceToolBar {
    Q_OBJECT
  public:
    explicit CToolBarInDialog(QWidget *parent = nullptr);
};

} // namespace zyl
