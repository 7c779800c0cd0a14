#include "Shared1/util/WindowText.h"

#include <QString>
#include <QStringDecoder>

namespace zyl {

namespace {
// The characters of Windows-1252 at 0x80..0x9F (0 where the code page has none).
constexpr char16_t WINDOWS_1252_HIGH_CONTROLS[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

std::string WindowTextToUtf8(const std::string &bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded =
        utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError())
        return bytes;
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char c : bytes) {
        char16_t unit = c;
        if (c >= 0x80 && c < 0xA0 && WINDOWS_1252_HIGH_CONTROLS[c - 0x80])
            unit = WINDOWS_1252_HIGH_CONTROLS[c - 0x80];
        text.append(QChar(unit));
    }
    return text.toStdString();
}

} // namespace zyl
