#pragma once

#include <QString>
#include <string>

namespace zyl::qt {

// Bytes to window text: UTF-8, or Windows-1252 when the bytes are not valid
// UTF-8 (older files and settings).
QString ToQString(const std::string &bytes);
// Window text to bytes (UTF-8).
std::string FromQString(const QString &text);

} // namespace zyl::qt
