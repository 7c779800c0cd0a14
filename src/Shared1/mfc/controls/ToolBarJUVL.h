#pragma once

#include "Shared1/mfc/controls/ResourceToolBar.h"

class QMainWindow;

namespace zyl {

// A toolbar of the main frame.
class CToolBarJUVL : public mfc::ResourceToolBar {
    Q_OBJECT
  public:
    explicit CToolBarJUVL(QWidget *parent = nullptr);

    // Alignment 1 left, 2 right, 3 bottom, else top. With the gripper the
    // user may move the bar. An empty resource name makes an empty bar.
    // False when the resource is missing.
    bool CreateToolBar(QMainWindow *frame, const std::string &resourceName,
                       const std::string &caption, int alignment, bool checkGroup, bool gripper,
                       bool dock, int id);
    // Where the bar may dock.
    void EnableDocking(Qt::ToolBarAreas sides) { setAllowedAreas(sides); }
};

} // namespace zyl
