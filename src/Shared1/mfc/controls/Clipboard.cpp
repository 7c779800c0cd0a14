#include "Shared1/mfc/controls/Clipboard.h"

#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/View.h"
#include "Shared1/qt/TextConversion.h"
#include "shared/general/gen_messages.h"
#include "shared/printing/ui/PrintView.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace zyl {

void CopyTextToClipboard(const std::string &text) {
    QApplication::clipboard()->setText(qt::ToQString(text));
}

bool ReadClipboardText(QWidget *, std::string &text) {
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return false;
    text = qt::FromQString(data->text());
    return true;
}

void CopyViewToClipboard(const std::function<void()> &draw, double scale, bool useScale,
                         bool scalePoints, bool scaleLines, bool scaleFonts) {
    zyl::opengl::Device *device = grGetCurrentDevice();
    if (!device || !vwHasCurrentView()) {
        gnBeep();
        return;
    }
    zyl::zyl_printing::PrintView(*device, *vwGetCurrentView(), draw, 1, useScale ? scale : 1.0,
                                 nullptr, 100, 0, false, scalePoints, scaleLines, scaleFonts);
}

} // namespace zyl
