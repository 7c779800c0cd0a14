#include "Shared1/mfc/controls/TreeNotify.h"

#include "Shared1/mfc/controls/ControlIds.h"

#include <QWidget>

namespace zyl {

long CTreeNotifyTarget::OnTreeNotify(int, const TreeNotice &) { return 0; }

long SendTreeNotice(QWidget *tree, const TreeNotice &notice) {
    for (QWidget *window = tree ? tree->parentWidget() : nullptr; window;
         window = window->parentWidget())
        if (auto *target = dynamic_cast<CTreeNotifyTarget *>(window))
            return target->OnTreeNotify(mfc::GetDlgCtrlID(tree), notice);
    return 0;
}

} // namespace zyl
