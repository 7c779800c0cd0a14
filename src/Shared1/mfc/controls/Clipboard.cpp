#include "Shared1/mfc/controls/Clipboard.h"

#include "Shared1/qt/TextConversion.h"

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

} // namespace zyl
