#include "Shared1/mfc/controls/ToolTipJUVL.h"

#include "Shared1/qt/TextConversion.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace zyl {

namespace {
// How far below its position a tip sits, clear of the cursor's image.
constexpr int kCursorOffset = 20;

std::string Trimmed(const std::string &text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
} // namespace

CToolTipJUVL::CToolTipJUVL() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
}

bool CToolTipJUVL::Create(QWidget *owner, int maximumWidth) {
    m_owner = owner;
    m_maximumWidth = maximumWidth;
    return true;
}

std::vector<std::string>
CToolTipJUVL::WrapLines(const std::string &text, int width,
                        const std::function<int(const std::string &)> &measure) {
    std::vector<std::string> lines;
    std::string rest = text;
    if (rest.find('\n') == std::string::npos)
        rest += '\n';
    std::size_t start = 0;
    while (start < rest.size()) {
        std::size_t end = rest.find('\n', start);
        if (end == std::string::npos)
            end = rest.size();
        std::string piece = rest.substr(start, end - start);
        while (measure(piece) > width) {
            auto cut = piece.rfind(' ');
            if (cut == std::string::npos)
                cut = piece.rfind('\\');
            if (cut == std::string::npos)
                break;
            lines.push_back(piece.substr(0, cut));
            piece.erase(0, cut + 1);
        }
        lines.push_back(piece);
        start = end + 1;
    }
    return lines;
}

bool CToolTipJUVL::Show(const std::string &text, QPoint position, const QFont &font) {
    const std::string trimmed = Trimmed(text);
    if (trimmed.empty())
        return false;
    setFont(font);
    const QFontMetrics metrics(font);
    const QPoint global = m_owner ? m_owner->mapToGlobal(position) : position;
    QScreen *screen = QGuiApplication::screenAt(global);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect work = screen->availableGeometry();
    const int wrapWidth = std::min(work.width() - 9, m_maximumWidth);
    m_lines = WrapLines(trimmed, wrapWidth, [&](const std::string &line) {
        return metrics.horizontalAdvance(qt::ToQString(line));
    });
    int widest = 0;
    for (const auto &line : m_lines)
        widest = std::max(widest, metrics.horizontalAdvance(qt::ToQString(line)));
    const int lineHeight = metrics.height();
    QRect rect(global, QSize(widest + 7, static_cast<int>(m_lines.size()) * (lineHeight + 2) + 5));
    rect.translate(0, kCursorOffset);
    if (rect.right() > work.right())
        rect.translate(-(rect.right() - work.right() + 1), 0);
    if (rect.left() < work.left())
        rect.translate(work.left() - rect.left() + 1, 0);
    if (rect.bottom() > work.bottom() - 1)
        rect.translate(0, -(rect.height() + kCursorOffset));
    setGeometry(rect);
    show();
    raise();
    update();
    return true;
}

void CToolTipJUVL::Hide() {
    hide();
    m_lines.clear();
}

void CToolTipJUVL::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(palette().toolTipBase());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().toolTipText().color());
    const int lineHeight = fontMetrics().height();
    for (std::size_t j = 0; j < m_lines.size(); ++j)
        painter.drawText(3, 3 + static_cast<int>(j) * (lineHeight + 2) + fontMetrics().ascent(),
                         qt::ToQString(m_lines[j]));
}

} // namespace zyl
