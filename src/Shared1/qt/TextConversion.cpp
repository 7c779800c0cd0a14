#include "Shared1/qt/TextConversion.h"

#include "Shared1/util/WindowText.h"

namespace zyl::qt {

QString ToQString(const std::string &bytes) {
    return QString::fromStdString(WindowTextToUtf8(bytes));
}

std::string FromQString(const QString &text) { return text.toStdString(); }

} // namespace zyl::qt
