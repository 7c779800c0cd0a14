#include "Shared1/mfc/controls/ModalDialog.h"

namespace zyl::mfc {

ModalScript &ModalDialogScript() {
    static ModalScript script;
    return script;
}

int RunModalDialog(QDialog &dialog) {
    auto script = ModalDialogScript();
    if (!script)
        return dialog.exec();
    dialog.setResult(0);
    dialog.show();
    script(dialog);
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

} // namespace zyl::mfc
