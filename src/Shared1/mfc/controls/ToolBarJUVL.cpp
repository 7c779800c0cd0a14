#include "Shared1/mfc/controls/ToolBarJUVL.h"

#include "Shared1/mfc/controls/ControlIds.h"

#include <QMainWindow>

namespace zyl {

CToolBarJUVL::CToolBarJUVL(QWidget *parent) : ResourceToolBar(parent) {}

bool CToolBarJUVL::CreateToolBar(QMainWindow *frame, const std::string &resourceName,
                                 const std::string &caption, int alignment, bool checkGroup,
                                 bool gripper, bool dock, int id) {
    mfc::SetDlgCtrlID(this, id);
    if (resourceName.empty())
        return true;
    const Qt::ToolBarArea area = alignment == 1   ? Qt::LeftToolBarArea
                                 : alignment == 2 ? Qt::RightToolBarArea
                                 : alignment == 3 ? Qt::BottomToolBarArea
                                                  : Qt::TopToolBarArea;
    setMovable(gripper);
    SetCheckGroup(checkGroup);
    if (!LoadToolBarResource(resourceName, caption.empty() ? nullptr : caption.c_str()))
        return false;
    if (dock && frame) {
        EnableDocking(Qt::AllToolBarAreas);
        frame->addToolBar(area, this);
    }
    return true;
}

} // namespace zyl
