#pragma once

#include <QDialog>
#include <functional>

namespace zyl::mfc {

// Tests set a script that plays the user's part: a modal dialog is then shown
// without a modal loop, the script runs on it, and a dialog the script left
// open is cancelled.
using ModalScript = std::function<void(QDialog &dialog)>;
ModalScript &ModalDialogScript();

// Runs the dialog modally (or through the script) and answers its result.
int RunModalDialog(QDialog &dialog);

} // namespace zyl::mfc
