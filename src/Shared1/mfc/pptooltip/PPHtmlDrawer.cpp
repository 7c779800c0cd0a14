#include "Shared1/mfc/pptooltip/PPHtmlDrawer.h"

#include "Shared1/mfc/controls/BitmapResource.h"
#include "Shared1/mfc/pptooltip/PPHtmlTableScan.h"
#include "Shared1/mfc/pptooltip/PPLinkOpener.h"
#include "shared/mfc/ResourceTables.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace zyl {

namespace {

QColor PPQColor(std::uint32_t colour) {
    return QColor(PPRed(colour), PPGreen(colour), PPBlue(colour));
}

const std::string *PPFindAttribute(const std::vector<PPHtmlAttribute> &attributes,
                                   const std::string &name) {
    const std::string *found = nullptr;
    for (const PPHtmlAttribute &attribute : attributes)
        if (attribute.name == name)
            found = &attribute.value;
    return found;
}

int PPCountBlanks(const std::string &text) {
    return static_cast<int>(std::count(text.begin(), text.end(), ' '));
}

// The repeat count of "<br=N>" and "<t=N>".
int PPTagRepeat(const std::string &attributes) {
    return attributes.size() > 1 && attributes[0] == '='
               ? static_cast<int>(std::strtol(attributes.c_str() + 1, nullptr, 10))
               : 1;
}

std::size_t PPNextCharacter(const std::string &text, std::size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

int PPImageLetters(const std::string &letters, int shadowBit) {
    int flags = 0;
    for (const char letter : letters) {
        if (letter == 'd')
            flags |= kPPImageDarken;
        else if (letter == 'g')
            flags |= kPPImageGrey;
        else if (letter == 'l')
            flags |= kPPImageLighten;
        else if (letter == 's')
            flags |= shadowBit;
    }
    return flags;
}

// The first "name:value" pair of a table's background text: a bitmap
// resource ("idres") or file ("file").
QImage PPTableBackgroundImage(const std::string &text) {
    if (text.size() <= 5)
        return {};
    const std::string pair = text.substr(0, text.find(';'));
    const std::size_t colon = pair.find(':');
    if (colon == std::string::npos)
        return {};
    const std::string name = pair.substr(0, colon);
    const std::string value = pair.substr(colon + 1);
    if (name == "idres")
        return mfc::LoadBitmapResource(std::atoi(value.c_str()));
    if (name == "file")
        return QImage(QString::fromStdString(value));
    return {};
}

} // namespace

struct CPPHtmlDrawer::Walk {
    bool measuring = true;
    QPainter *painter = nullptr;
    PPHtmlStyle style;
    CPPHtmlStyleStack stack;
    QFont font;
    std::optional<QFontMetrics> metrics;
    LineRecord line; // the line being measured
    int lineIndex = 0;
    int x = 0, y = 0;
    int lineLeft = 0;
    bool lineHasContent = false;
    int undrawn = 0;    // drawing: the part of the line's width not drawn yet
    int blanksLeft = 0; // drawing: blanks of the line not drawn yet
    int linkCounter = -1;
    int animationCounter = -1;
    int tableCounter = -1;
    int blockWidth = 0;
};

CPPHtmlDrawer::CPPHtmlDrawer() = default;
CPPHtmlDrawer::~CPPHtmlDrawer() = default;

void CPPHtmlDrawer::SetRepaintTarget(std::function<void(int hotLink)> repaint) {
    m_repaint = std::move(repaint);
}

QSize CPPHtmlDrawer::PrepareOutput(const std::string &text) {
    m_text = m_markup.Preprocess(text);
    if (m_text.empty())
        return {0, 0};
    m_walk = std::make_unique<Walk>();
    m_tables.clear();
    QSize size = DocumentWalk(QRect(0, 0, m_wrapWidth, 0));
    m_walk.reset();
    if (size.isNull()) {
        m_text.clear();
        return {0, 0};
    }
    if (m_wrapWidth > 0 && m_wrapWidth < size.width())
        size.setWidth(m_wrapWidth);
    return size + QSize(1, 1);
}

void CPPHtmlDrawer::DrawPreparedOutput(QPainter &painter, const QRect &rect) {
    if (m_text.empty())
        return;
    m_walk = std::make_unique<Walk>();
    m_walk->measuring = false;
    m_walk->painter = &painter;
    painter.save();
    DocumentWalk(rect);
    painter.restore();
    m_walk.reset();
}

QSize CPPHtmlDrawer::DocumentWalk(const QRect &rect) {
    Walk &walk = *m_walk;
    if (walk.measuring) {
        m_links.clear();
        m_lines.clear();
        m_animations.clear();
    } else {
        m_links.clear();
    }
    walk.style = PPHtmlStyle();
    m_markup.ApplyClass("body", walk.style, {});
    SelectFont();
    const QSize size = BlockWalk(m_text, rect, m_wrapWidth);
    if (!walk.measuring)
        return size;
    int width = size.width();
    for (LineRecord &line : m_lines) {
        line.width += PPMulDiv(size.width(), line.percent, 100);
        width = std::max(width, line.width);
    }
    return {width, size.height()};
}

QSize CPPHtmlDrawer::BlockWalk(const std::string &text, const QRect &rect, int wrapLimit) {
    int width = 0;
    int top = rect.top();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t table = FindHtmlTagAtLevel(text, at, "table");
        const std::size_t pieceEnd = table == std::string::npos ? text.size() : table;
        const QRect area(rect.left(), top, rect.width(), 0);
        if (pieceEnd > at) {
            const QSize size = TextWalk(text.substr(at, pieceEnd - at), area, wrapLimit);
            width = std::max(width, size.width());
            top += size.height();
        }
        if (table == std::string::npos)
            break;
        const std::size_t tableEnd = FindHtmlTableEnd(text, table);
        const QSize size = TableLayout(text.substr(table, tableEnd - table),
                                       QRect(rect.left(), top, rect.width(), 0));
        width = std::max(width, size.width());
        top += size.height();
        at = tableEnd;
    }
    return {width, top - rect.top()};
}

void CPPHtmlDrawer::SelectFont() {
    Walk &walk = *m_walk;
    const PPHtmlStyle &style = walk.style;
    walk.font = QFont(QString::fromStdString(style.fontFace));
    walk.font.setPixelSize(std::max(style.fontHeight, 1));
    walk.font.setWeight(static_cast<QFont::Weight>(std::clamp(style.fontWeight, 1, 1000)));
    walk.font.setItalic(style.italic != 0);
    walk.font.setUnderline(style.underline != 0);
    walk.font.setStrikeOut(style.strikeout != 0);
    walk.metrics.emplace(walk.font);
    if (walk.painter)
        walk.painter->setFont(walk.font);
}

int CPPHtmlDrawer::TextWidth(const std::string &text) const {
    return m_walk->metrics->horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

void CPPHtmlDrawer::LineStart(const QRect &rect) {
    Walk &walk = *m_walk;
    walk.lineHasContent = false;
    walk.x = rect.left();
    if (walk.measuring) {
        walk.line = LineRecord();
        walk.line.align = walk.style.hAlign;
    } else if (walk.lineIndex < static_cast<int>(m_lines.size())) {
        const LineRecord &line = m_lines[walk.lineIndex];
        const int width = line.width + PPMulDiv(rect.width(), line.percent, 100);
        if (line.align == 1)
            walk.x = rect.left() + (rect.width() - width) / 2;
        else if (line.align == 2)
            walk.x = rect.left() + rect.width() - width;
        walk.undrawn = width;
        walk.blanksLeft = line.blanks;
    }
    walk.lineLeft = rect.left();
}

void CPPHtmlDrawer::NewLine(const QRect &rect, int count, bool wrapped) {
    Walk &walk = *m_walk;
    int height = 0;
    if (walk.measuring) {
        LineRecord &line = walk.line;
        if (line.above + line.below == 0)
            line.above = walk.metrics->height();
        line.width = walk.x - walk.lineLeft;
        line.wrapped = wrapped;
        walk.blockWidth = std::max(walk.blockWidth, line.width);
        height = line.above + line.below;
        m_lines.push_back(line);
    } else {
        height = LineHeight();
    }
    ++walk.lineIndex;
    walk.y += height * std::max(count, 1);
    LineStart(rect);
}

int CPPHtmlDrawer::LineHeight() const {
    const Walk &walk = *m_walk;
    if (walk.measuring)
        return walk.line.above + walk.line.below;
    if (walk.lineIndex < static_cast<int>(m_lines.size()))
        return m_lines[walk.lineIndex].above + m_lines[walk.lineIndex].below;
    return walk.metrics->height();
}

int CPPHtmlDrawer::TextTop(int lineHeight) const {
    const Walk &walk = *m_walk;
    const int depth =
        walk.lineIndex < static_cast<int>(m_lines.size()) ? m_lines[walk.lineIndex].below : 0;
    switch (walk.style.vAlign) {
    case 0:
        return walk.y;
    case 1:
        return walk.y + (lineHeight - walk.metrics->height()) / 2;
    case 2:
        return walk.y + lineHeight - walk.metrics->ascent();
    default:
        return walk.y + lineHeight - walk.metrics->ascent() - depth;
    }
}

int CPPHtmlDrawer::ImageTop(int lineHeight, int height) const {
    const Walk &walk = *m_walk;
    const int depth =
        walk.lineIndex < static_cast<int>(m_lines.size()) ? m_lines[walk.lineIndex].below : 0;
    switch (walk.style.vAlign) {
    case 0:
        return walk.y;
    case 1:
        return walk.y + (lineHeight - height) / 2;
    case 2:
        return walk.y + lineHeight - height;
    default:
        return walk.y + lineHeight - depth - height;
    }
}

void CPPHtmlDrawer::NoteTextHeights() {
    Walk &walk = *m_walk;
    walk.line.above = std::max(walk.line.above, walk.metrics->ascent());
    walk.line.below = std::max(walk.line.below, walk.metrics->height() - walk.metrics->ascent());
}

void CPPHtmlDrawer::NoteImageHeight(int height) {
    m_walk->line.above = std::max(m_walk->line.above, height);
}

std::string CPPHtmlDrawer::WrapRun(const std::string &run, int available, bool lineStart,
                                   std::string &rest, int &pieceWidth) const {
    static const std::string kBreaks = " -.,!:;)}]?";
    std::size_t cut = std::string::npos;
    for (std::size_t i = 1; i < run.size(); ++i) {
        if (kBreaks.find(run[i]) == std::string::npos)
            continue;
        if (TextWidth(run.substr(0, i)) > available)
            break;
        cut = i;
    }
    std::string piece;
    if (cut != std::string::npos) {
        piece = run.substr(0, cut + 1);
        piece.erase(piece.find_last_not_of(' ') + 1);
        const std::size_t restStart = run.find_first_not_of(' ', cut + 1);
        rest = restStart == std::string::npos ? std::string() : run.substr(restStart);
    } else if (lineStart) {
        // At least one character, so a line narrower than a letter still moves on.
        std::size_t end = PPNextCharacter(run, 0);
        for (std::size_t next = PPNextCharacter(run, end);
             end < run.size() && TextWidth(run.substr(0, next)) <= available;
             next = PPNextCharacter(run, next))
            end = next;
        piece = run.substr(0, end);
        rest = run.substr(end);
    } else {
        rest = run;
    }
    pieceWidth = TextWidth(piece);
    return piece;
}

void CPPHtmlDrawer::AddLinkArea(const QRect &area) {
    const Walk &walk = *m_walk;
    if (walk.measuring || walk.style.linkKind == 0)
        return;
    m_links.push_back({area, walk.style.linkKind, walk.linkCounter, walk.style.linkText});
}

void CPPHtmlDrawer::DrawTextPiece(std::string piece, int width, const QRect &rect) {
    Walk &walk = *m_walk;
    if (width == walk.undrawn && !piece.empty() && piece.back() == ' ') {
        piece.erase(piece.find_last_not_of(' ') + 1);
        const int trimmed = TextWidth(piece);
        walk.undrawn -= width - trimmed;
        width = trimmed;
    }
    const int lineHeight = LineHeight();
    const int top = TextTop(lineHeight);
    const bool justify = walk.lineIndex < static_cast<int>(m_lines.size()) &&
                         m_lines[walk.lineIndex].align == 3 && m_lines[walk.lineIndex].wrapped;
    int extra = justify ? std::max(rect.left() + rect.width() - walk.x - walk.undrawn, 0) : 0;
    QPainter &painter = *walk.painter;
    painter.setPen(PPQColor(walk.style.textColor));
    int x = walk.x;
    std::size_t at = 0;
    while (at <= piece.size()) {
        // Words one by one, so a justified line can widen its blanks.
        const std::size_t blank = std::min(piece.find(' ', at), piece.size());
        const std::string word = piece.substr(at, blank - at + (blank < piece.size() ? 1 : 0));
        const int wordWidth = TextWidth(word);
        if (walk.style.backMode == 2)
            painter.fillRect(QRect(x, top, wordWidth, walk.metrics->height()),
                             PPQColor(walk.style.backColor));
        painter.drawText(QPoint(x, top + walk.metrics->ascent()), QString::fromUtf8(word.c_str()));
        x += wordWidth;
        if (blank < piece.size() && justify && walk.blanksLeft > 0) {
            const int share = extra / walk.blanksLeft;
            x += share;
            extra -= share;
            --walk.blanksLeft;
        }
        at = blank + 1;
    }
    const int drawn = x - walk.x;
    AddLinkArea(QRect(walk.x, top, drawn, walk.metrics->height()));
    if (walk.style.overline) {
        painter.setPen(QPen(PPQColor(walk.style.textColor), walk.style.fontWeight >= 700 ? 2 : 1));
        painter.drawLine(walk.x, top, walk.x + drawn, top);
    }
    walk.undrawn -= width;
    walk.x += drawn - width; // the caller adds the piece's own width
}

QSize CPPHtmlDrawer::TextWalk(const std::string &piece, const QRect &rect, int wrapLimit) {
    Walk &walk = *m_walk;
    const std::string text = "<body>" + piece + "</body>";
    walk.y = rect.top();
    walk.blockWidth = 0;
    LineStart(rect);
    std::size_t pos = 0;
    for (PPHtmlToken token = NextHtmlToken(text, pos); token.kind != PPHtmlToken::Kind::End;
         token = NextHtmlToken(text, pos)) {
        if (token.kind == PPHtmlToken::Kind::Tag) {
            HandleTag(token, rect, wrapLimit);
            continue;
        }
        std::string run = token.text;
        const int transform = walk.style.textTransform;
        if (transform != 0) {
            std::transform(run.begin(), run.end(), run.begin(), [transform](unsigned char c) {
                return static_cast<char>(transform == 1 ? std::toupper(c) : std::tolower(c));
            });
            if (transform == 3)
                for (std::size_t i = 0; i < run.size(); ++i)
                    if ((i == 0 || run[i - 1] == ' ') && run[i] >= 'a' && run[i] <= 'z')
                        run[i] = static_cast<char>(run[i] - 'a' + 'A');
        }
        while (true) {
            int width = TextWidth(run);
            const int available = rect.left() + wrapLimit - walk.x;
            std::string rest;
            std::string part = run;
            if (wrapLimit > 0 && width > available)
                part = WrapRun(run, available, !walk.lineHasContent, rest, width);
            if (walk.measuring) {
                walk.line.align = walk.style.hAlign;
                walk.line.blanks += PPCountBlanks(part);
                NoteTextHeights();
            } else if (width > 0) {
                DrawTextPiece(part, width, rect);
            }
            walk.x += width;
            walk.lineHasContent = walk.lineHasContent || width > 0;
            if (rest.empty())
                break;
            NewLine(rect, 1, true);
            run = rest;
        }
    }
    if (walk.lineHasContent)
        NewLine(rect, 1, false);
    return {walk.blockWidth, walk.y - rect.top()};
}

void CPPHtmlDrawer::HandleTag(const PPHtmlToken &token, const QRect &rect, int wrapLimit) {
    Walk &walk = *m_walk;
    const PPHtmlTag *tag = m_markup.FindTag(token.name);
    if (!tag)
        return;
    const PPHtmlLengthUnits units{walk.style.fontHeight, walk.metrics->xHeight(), 96};
    if (!tag->className.empty()) {
        if (token.closing) {
            if (walk.stack.PopMatching(tag->className, walk.style))
                SelectFont();
            return;
        }
        walk.stack.Push(walk.style, tag->className);
        bool hot = false;
        if (tag->kind == PPHtmlTagKind::Link)
            hot = ++walk.linkCounter == m_hotLink;
        m_markup.ApplyStyleTag(*tag, ParseHtmlAttributes(token.attributes), walk.style, units, hot);
        SelectFont();
        return;
    }
    if (token.closing)
        return;
    const auto attributes = ParseHtmlAttributes(token.attributes);
    switch (tag->kind) {
    case PPHtmlTagKind::Break:
        NewLine(rect, PPTagRepeat(token.attributes), false);
        break;
    case PPHtmlTagKind::Tab: {
        const int count = PPTagRepeat(token.attributes);
        const int r = (walk.x - rect.left()) % m_tabWidth;
        if (r != 0)
            walk.x += m_tabWidth - r + (std::max(count, 1) - 1) * m_tabWidth;
        else
            walk.x += std::max(count, 1) * m_tabWidth;
        walk.lineHasContent = true;
        break;
    }
    case PPHtmlTagKind::Rule: {
        PPHtmlStyle rule = walk.style;
        rule.borderWidth = 1;
        m_markup.ApplyClass("hr", rule, units);
        const std::string *widthText = PPFindAttribute(attributes, "width");
        const std::string widthValue = widthText && !widthText->empty() ? *widthText : "100%";
        const bool percent = widthValue.back() == '%';
        const int amount = percent ? static_cast<int>(std::strtol(widthValue.c_str(), nullptr, 10))
                                   : CPPHtmlMarkup::ParseLength(widthValue, 0, units);
        const std::string *sizeText = PPFindAttribute(attributes, "size");
        const int size = CPPHtmlMarkup::ParseLength(sizeText ? *sizeText : "", 1, units);
        const std::string *colourText = PPFindAttribute(attributes, "color");
        const std::uint32_t colour =
            m_markup.ParseColor(colourText ? *colourText : "", rule.textColor);
        int width = amount;
        if (walk.measuring) {
            if (percent) {
                width = 1;
                walk.line.percent += amount;
            }
            walk.line.above = std::max(walk.line.above, size + 8);
        } else {
            if (percent)
                width = PPMulDiv(rect.width(), amount, 100);
            const int middle = walk.y + LineHeight() / 2;
            walk.painter->fillRect(QRect(walk.x, middle - size / 2, width, std::max(size, 1)),
                                   PPQColor(colour));
        }
        walk.x += width;
        walk.lineHasContent = true;
        break;
    }
    case PPHtmlTagKind::Bitmap:
    case PPHtmlTagKind::Icon:
    case PPHtmlTagKind::ImageStrip:
        HandleImage(*tag, attributes, rect, wrapLimit);
        break;
    case PPHtmlTagKind::String: {
        const std::string *id = PPFindAttribute(attributes, "idres");
        if (!id)
            id = PPFindAttribute(attributes, "iddll");
        std::string text;
        if (!id || !mfc::ProgramResources().LoadString(std::atoi(id->c_str()), text) ||
            text.empty())
            break;
        const int width = TextWidth(text);
        if (walk.measuring) {
            NoteTextHeights();
        } else {
            const int top = TextTop(LineHeight());
            walk.painter->setPen(PPQColor(walk.style.textColor));
            walk.painter->drawText(QPoint(walk.x, top + walk.metrics->ascent()),
                                   QString::fromUtf8(text.c_str()));
            AddLinkArea(QRect(walk.x, top, width, walk.metrics->height()));
        }
        walk.x += width;
        walk.lineHasContent = true;
        break;
    }
    default:
        break;
    }
}

void CPPHtmlDrawer::HandleImage(const PPHtmlTag &tag,
                                const std::vector<PPHtmlAttribute> &attributes, const QRect &rect,
                                int wrapLimit) {
    Walk &walk = *m_walk;
    const auto attribute = [&attributes](const char *name) {
        const std::string *value = PPFindAttribute(attributes, name);
        return value ? *value : std::string();
    };
    QImage image;
    QIcon icon;
    const std::string idres = attribute("idres");
    const std::string file = attribute("file");
    if (tag.kind == PPHtmlTagKind::Icon) {
        if (!idres.empty())
            icon = QIcon(QPixmap::fromImage(mfc::LoadBitmapResource(std::atoi(idres.c_str()))));
        else if (!file.empty())
            icon = QIcon(QString::fromStdString(file));
        else if (const auto found = m_icons.find(
                     static_cast<int>(std::strtoul(attribute("handle").c_str(), nullptr, 0)));
                 found != m_icons.end())
            icon = found->second;
    } else if (!idres.empty()) {
        image = mfc::LoadBitmapResource(std::atoi(idres.c_str()));
    } else if (!file.empty()) {
        image = QImage(QString::fromStdString(file));
    }
    if (image.isNull() && icon.isNull())
        return;

    QSize natural = tag.kind == PPHtmlTagKind::Icon ? QSize(32, 32) : image.size();
    int frameWidth = 0, frameHeight = 0;
    if (tag.kind == PPHtmlTagKind::ImageStrip) {
        frameWidth = std::atoi(attribute("cx").c_str());
        frameHeight = std::atoi(attribute("cy").c_str());
        if (frameWidth <= 0 && frameHeight <= 0)
            frameWidth = frameHeight = std::min(image.width(), image.height());
        else if (frameWidth <= 0)
            frameWidth = frameHeight;
        else if (frameHeight <= 0)
            frameHeight = frameWidth;
        natural = QSize(frameWidth, frameHeight);
    }
    const PPHtmlLengthUnits units{walk.style.fontHeight, walk.metrics->xHeight(), 96};
    const auto extent = [&](const char *name, int whole) {
        const std::string value = attribute(name);
        return CPPHtmlMarkup::ParseLength(value.empty() ? "100%" : value, whole, units);
    };
    const int width = extent("width", natural.width());
    const int height = extent("height", natural.height());
    const bool shadowSet = m_shadowOffsetX != 0 || m_shadowOffsetY != 0;
    const int shadowBit =
        shadowSet ? (m_blurredShadow ? kPPImageBlurredShadow : kPPImageShadow) : 0;
    const int normal = PPImageLetters(attribute("style"), shadowBit);
    const std::string hotLetters = attribute("hotstyle");
    const int hot = hotLetters.empty() ? normal : PPImageLetters(hotLetters, shadowBit);
    const bool shadow = ((normal | hot) & (kPPImageShadow | kPPImageBlurredShadow)) != 0;
    const QSize box(width + (shadow ? m_shadowOffsetX : 0),
                    height + (shadow ? m_shadowOffsetY : 0));

    if (wrapLimit > 0 && walk.lineHasContent && box.width() > rect.left() + wrapLimit - walk.x)
        NewLine(rect, 1, true);

    int frame = 0;
    int frames = 0;
    const int speed = std::atoi(attribute("speed").c_str());
    if (tag.kind == PPHtmlTagKind::ImageStrip) {
        frames =
            (image.width() / std::max(frameWidth, 1)) * (image.height() / std::max(frameHeight, 1));
        frame = std::atoi(attribute("index").c_str());
        if (speed > 0) {
            if (walk.measuring)
                m_animations.push_back({frame, frames, 0, speed});
            const int entry = ++walk.animationCounter;
            if (entry < static_cast<int>(m_animations.size()))
                frame = m_animations[entry].frame;
        }
    }
    if (walk.measuring) {
        NoteImageHeight(box.height());
    } else if (!box.isEmpty()) {
        const int top = ImageTop(LineHeight(), box.height());
        AddLinkArea(QRect(QPoint(walk.x, top), box));
        const bool inHotLink = walk.style.linkKind != 0 && walk.linkCounter == m_hotLink;
        const int flags = inHotLink ? hot : normal;
        const std::string mask = attribute("mask");
        const bool useMask = PPFindAttribute(attributes, "mask") != nullptr;
        const std::uint32_t maskColour =
            useMask ? m_markup.ParseColor(mask, 0) : PPRgb(255, 0, 255);
        QImage layer(box, QImage::Format_ARGB32);
        layer.fill(Qt::transparent);
        if (tag.kind == PPHtmlTagKind::Icon)
            CPPDrawManager::DrawIconWithEffects(layer, 0, 0, width, height, icon, flags, shadow,
                                                m_shadowOffsetX, m_shadowOffsetY, m_shadowDepthX,
                                                m_shadowDepthY, m_shadowColour);
        else if (tag.kind == PPHtmlTagKind::ImageStrip)
            CPPDrawManager::DrawStripFrame(layer, 0, 0, width, height, image, frame, frameWidth,
                                           frameHeight, useMask, maskColour, flags, shadow,
                                           m_shadowOffsetX, m_shadowOffsetY, m_shadowDepthX,
                                           m_shadowDepthY, m_shadowColour);
        else
            CPPDrawManager::DrawImageWithEffects(
                layer, 0, 0, width, height, image, useMask, maskColour, flags, shadow,
                m_shadowOffsetX, m_shadowOffsetY, m_shadowDepthX, m_shadowDepthY, m_shadowColour);
        walk.painter->drawImage(QPoint(walk.x, top), layer);
    }
    walk.x += box.width();
    walk.lineHasContent = true;
}

void CPPHtmlDrawer::ReadTableAttributes(const std::string &attributeText, bool isTable) {
    Walk &walk = *m_walk;
    PPHtmlStyle &style = walk.style;
    const PPHtmlLengthUnits units{style.fontHeight, walk.metrics->xHeight(), 96};
    for (const PPHtmlAttribute &attribute : ParseHtmlAttributes(attributeText)) {
        const std::string &name = attribute.name;
        const std::string &value = attribute.value;
        if (isTable && name == "cellpadding") {
            style.cellPadding = CPPHtmlMarkup::ParseLength(value, style.cellPadding, units);
        } else if (isTable && name == "cellspacing") {
            style.cellSpacing = CPPHtmlMarkup::ParseLength(value, style.cellSpacing, units);
        } else if (isTable && name == "background") {
            style.backImage = value;
        } else if (name == "border") {
            style.borderWidth = CPPHtmlMarkup::ParseBorderWidth(value, style.borderWidth, units);
            if (style.borderWidth == 0)
                style.borderStyle = 0;
            else if (style.borderStyle == 0)
                style.borderStyle = 1;
        } else if (name == "borderstyle") {
            style.borderStyle = CPPHtmlMarkup::ParseBorderStyle(value, style.borderStyle);
            if (style.borderStyle != 0 && style.borderWidth == 0)
                style.borderWidth = 1;
        } else if (name == "bordercolor") {
            style.borderLight = style.borderDark = m_markup.ParseColor(value, style.borderLight);
        } else if (name == "bordercolorlight") {
            style.borderLight = m_markup.ParseColor(value, style.borderLight);
        } else if (name == "bordercolordark") {
            style.borderDark = m_markup.ParseColor(value, style.borderDark);
        } else if (name == "bgcolor") {
            style.backColor = m_markup.ParseColor(value, style.backColor);
            if (style.backEffect == -1)
                style.backEffect = 0;
        } else if (name == "bgmidcolor") {
            style.backMidColor = m_markup.ParseColor(value, style.backMidColor);
        } else if (name == "bgendcolor") {
            style.backEndColor = m_markup.ParseColor(value, style.backEndColor);
        } else if (name == "bgeffect") {
            style.backEffect = CPPHtmlMarkup::ParseBackgroundEffect(value, style.backEffect, units);
        } else if (name == "align") {
            style.hAlign = CPPHtmlMarkup::ParseHorizontalAlign(value, style.hAlign);
        } else if (name == "valign") {
            style.vAlign = CPPHtmlMarkup::ParseVerticalAlign(value, style.vAlign);
        } else if (name == "width") {
            style.width = CPPHtmlMarkup::ParseLength(value, style.width, units);
        } else if (name == "height") {
            style.height = CPPHtmlMarkup::ParseLength(value, style.height, units);
        }
    }
    if (style.borderStyle == 0 || style.borderWidth == 0) {
        style.borderStyle = 0;
        style.borderWidth = 0;
    } else if (style.borderStyle != 1) {
        style.borderWidth = 1;
    }
    if (!isTable)
        style.borderWidth = std::min(style.borderWidth, 1);
}

QSize CPPHtmlDrawer::TableLayout(const std::string &table, const QRect &rect) {
    Walk &walk = *m_walk;
    const std::string tableAttributes = HtmlTagAttributes(table, 0);
    const std::size_t contentStart = SkipHtmlTag(table, 0);
    const std::size_t close = FindHtmlTagAtLevel(table, contentStart, "/table");
    const std::string content = table.substr(
        contentStart, (close == std::string::npos ? table.size() : close) - contentStart);

    // The rows, each its "<tr" tag and its text.
    struct RowText {
        std::string attributes, text;
    };
    std::vector<RowText> rows;
    for (std::size_t at = FindHtmlTagAtLevel(content, 0, "tr"); at != std::string::npos;) {
        const std::size_t start = SkipHtmlTag(content, at);
        const std::size_t nextRow = FindHtmlTagAtLevel(content, start, "tr");
        const std::size_t rowClose = FindHtmlTagAtLevel(content, start, "/tr");
        const std::size_t end = std::min({nextRow, rowClose, content.size()});
        rows.push_back({HtmlTagAttributes(content, at), content.substr(start, end - start)});
        at = nextRow;
    }

    const int index = ++walk.tableCounter;
    if (walk.measuring) {
        TableRecord record;
        record.rows = static_cast<int>(rows.size());
        for (const RowText &row : rows) {
            int columns = 0;
            for (std::size_t at = FindHtmlTagAtLevel(row.text, 0, "td"); at != std::string::npos;
                 at = FindHtmlTagAtLevel(row.text, at + 1, "td")) {
                const auto attributes = ParseHtmlAttributes(HtmlTagAttributes(row.text, at));
                const std::string *span = PPFindAttribute(attributes, "colspan");
                columns += std::max(1, span ? std::atoi(span->c_str()) : 1);
            }
            record.columns = std::max(record.columns, columns);
        }
        record.cells.assign(static_cast<std::size_t>(record.rows) * record.columns, TableCell());
        record.columnWidths.assign(record.columns, 0);
        record.rowHeights.assign(record.rows, 0);
        record.columnFixed.assign(record.columns, false);
        m_tables.push_back(std::move(record));
    }
    if (index >= static_cast<int>(m_tables.size()))
        return {0, 0};
    TableRecord &record = m_tables[index];

    walk.stack.Push(walk.style, "table");
    m_markup.ApplyClass("table", walk.style, {walk.style.fontHeight, walk.metrics->xHeight(), 96});
    ReadTableAttributes(tableAttributes, true);
    SelectFont();
    const PPHtmlStyle tableStyle = walk.style;
    const int s = tableStyle.cellSpacing;
    const int frame = tableStyle.borderStyle == 6 ? 3 : tableStyle.borderWidth;
    const int frameGrowth = tableStyle.borderStyle == 6 ? 6 : 2 * tableStyle.borderWidth;

    std::vector<int> widths = record.columnWidths;
    QRect tableRect;
    if (!walk.measuring) {
        int width = s * (record.columns + 1) + record.columns - 1 + frameGrowth;
        for (const int w : widths)
            width += w;
        int height = s * (record.rows + 1) + record.rows - 1 + frameGrowth;
        for (const int h : record.rowHeights)
            height += h;
        int left = rect.left();
        if (width < rect.width()) {
            int free = static_cast<int>(
                std::count(record.columnFixed.begin(), record.columnFixed.end(), false));
            if (free > 0) {
                int rest = rect.width() - width;
                for (int c = 0; c < record.columns; ++c) {
                    if (record.columnFixed[c])
                        continue;
                    const int share = rest / free--;
                    widths[c] += share;
                    rest -= share;
                }
                width = rect.width();
            } else if (tableStyle.hAlign == 1) {
                left += (rect.width() - width) / 2;
            } else if (tableStyle.hAlign == 2) {
                left += rect.width() - width;
            }
        }
        tableRect = QRect(left, rect.top(), width, height);
        if (tableStyle.backEffect >= 0) {
            QImage background(tableRect.size(), QImage::Format_ARGB32);
            background.fill(Qt::transparent);
            m_drawManager.FillBackgroundEffect(
                background, tableStyle.backEffect, QRect(QPoint(0, 0), tableRect.size()),
                tableStyle.backColor, tableStyle.backMidColor, tableStyle.backEndColor, 5, 0);
            walk.painter->drawImage(tableRect.topLeft(), background);
        } else if (const QImage tile = PPTableBackgroundImage(tableStyle.backImage);
                   !tile.isNull()) {
            walk.painter->drawTiledPixmap(tableRect, QPixmap::fromImage(tile));
        }
        CPPDrawManager::DrawFrameRect(*walk.painter, tableRect, tableStyle.borderLight,
                                      tableStyle.borderDark, tableStyle.borderStyle,
                                      tableStyle.borderWidth);
    }
    const QRect inner = tableRect.adjusted(frame, frame, -frame, -frame);
    std::swap(record.columnWidths, widths);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        RowLayout(rows[r].text, rows[r].attributes, r, record, inner);
    std::swap(record.columnWidths, widths);

    QSize size = tableRect.size();
    if (walk.measuring) {
        for (int span = 1; span <= record.columns; ++span) {
            for (int r = 0; r < record.rows; ++r) {
                for (int c = 0; c < record.columns; ++c) {
                    const TableCell &cell = record.At(r, c);
                    if (cell.covered || cell.colSpan != span)
                        continue;
                    if (span == 1) {
                        record.columnWidths[c] = std::max(record.columnWidths[c], cell.width);
                        if (cell.fixed)
                            record.columnFixed[c] = true;
                        continue;
                    }
                    const int last = std::min(c + span, record.columns);
                    int sum = 0;
                    for (int k = c; k < last; ++k) {
                        sum += record.columnWidths[k];
                        if (cell.fixed)
                            record.columnFixed[k] = true;
                    }
                    if (sum < cell.contentWidth) {
                        const int difference = cell.width - sum;
                        for (int k = c; k < last; ++k)
                            record.columnWidths[k] += difference / span;
                        record.columnWidths[last - 1] += difference % span;
                    }
                }
            }
        }
        for (int span = 1; span <= record.rows; ++span) {
            for (int r = 0; r < record.rows; ++r) {
                for (int c = 0; c < record.columns; ++c) {
                    const TableCell &cell = record.At(r, c);
                    if (cell.covered || cell.rowSpan != span)
                        continue;
                    if (span == 1) {
                        record.rowHeights[r] = std::max(record.rowHeights[r], cell.height);
                        continue;
                    }
                    const int last = std::min(r + span, record.rows);
                    int sum = 0;
                    for (int k = r; k < last; ++k)
                        sum += record.rowHeights[k];
                    if (sum < cell.height) {
                        const int difference = cell.height - sum;
                        for (int k = r; k < last; ++k)
                            record.rowHeights[k] += difference / span;
                        record.rowHeights[r] += difference % span;
                    }
                }
            }
        }
        int width = record.columns + s - 1 + record.columns * s + frameGrowth;
        for (const int w : record.columnWidths)
            width += w;
        int height = record.rows + s - 1 + record.rows * s + frameGrowth;
        for (const int h : record.rowHeights)
            height += h;
        size = QSize(width, height);
    }
    walk.stack.PopMatching("table", walk.style);
    SelectFont();
    return size;
}

void CPPHtmlDrawer::RowLayout(const std::string &row, const std::string &attributes, int rowIndex,
                              TableRecord &table, const QRect &inner) {
    Walk &walk = *m_walk;
    walk.stack.Push(walk.style, "tr");
    m_markup.ApplyClass("tr", walk.style, {walk.style.fontHeight, walk.metrics->xHeight(), 96});
    ReadTableAttributes(attributes, false);
    SelectFont();
    const int s = walk.style.cellSpacing;
    int column = 0;
    for (std::size_t at = FindHtmlTagAtLevel(row, 0, "td"); at != std::string::npos;) {
        const std::size_t start = SkipHtmlTag(row, at);
        const std::size_t nextCell = FindHtmlTagAtLevel(row, start, "td");
        const std::size_t cellClose = FindHtmlTagAtLevel(row, start, "/td");
        const std::size_t end = std::min({nextCell, cellClose, row.size()});
        while (column < table.columns && table.At(rowIndex, column).covered)
            ++column;
        if (column >= table.columns)
            break;
        const std::string cellAttributes = HtmlTagAttributes(row, at);
        TableCell &cell = table.At(rowIndex, column);
        if (walk.measuring) {
            const auto parsed = ParseHtmlAttributes(cellAttributes);
            const std::string *colSpan = PPFindAttribute(parsed, "colspan");
            const std::string *rowSpan = PPFindAttribute(parsed, "rowspan");
            cell.colSpan =
                std::clamp(colSpan ? std::atoi(colSpan->c_str()) : 1, 1, table.columns - column);
            cell.rowSpan =
                std::clamp(rowSpan ? std::atoi(rowSpan->c_str()) : 1, 1, table.rows - rowIndex);
        }
        QRect cellRect;
        if (!walk.measuring) {
            int left = inner.left() + s;
            for (int c = 0; c < column; ++c)
                left += s + table.columnWidths[c] + 1;
            int width = (s + 1) * (cell.colSpan - 1);
            for (int c = column; c < column + cell.colSpan; ++c)
                width += table.columnWidths[c];
            int top = inner.top() + s;
            for (int r = 0; r < rowIndex; ++r)
                top += s + table.rowHeights[r] + 1;
            int height = (s + 1) * (cell.rowSpan - 1);
            for (int r = rowIndex; r < rowIndex + cell.rowSpan; ++r)
                height += table.rowHeights[r];
            cellRect = QRect(left, top, width, height);
        }
        CellLayout(row.substr(start, end - start), cellAttributes, rowIndex, column, table,
                   cellRect);
        if (walk.measuring) {
            for (int c = column + 1; c < column + cell.colSpan; ++c)
                table.At(rowIndex, c).covered = true;
            for (int r = rowIndex + 1; r < rowIndex + cell.rowSpan; ++r)
                table.At(r, column).covered = true;
        }
        column += cell.colSpan;
        at = nextCell;
    }
    walk.stack.PopMatching("tr", walk.style);
    SelectFont();
}

void CPPHtmlDrawer::CellLayout(const std::string &cellText, const std::string &attributes, int row,
                               int column, TableRecord &table, const QRect &cellRect) {
    Walk &walk = *m_walk;
    walk.stack.Push(walk.style, "td");
    m_markup.ApplyClass("td", walk.style, {walk.style.fontHeight, walk.metrics->xHeight(), 96});
    walk.style.width = 0;
    walk.style.height = 0;
    ReadTableAttributes(attributes, false);
    SelectFont();
    const PPHtmlStyle cellStyle = walk.style;
    TableCell &cell = table.At(row, column);
    const int inset = cellStyle.cellPadding + cellStyle.borderWidth;
    if (walk.measuring) {
        cell.fixed = cellStyle.width > 0;
        const QSize content = BlockWalk(cellText, QRect(0, 0, 0, 0), 0);
        cell.contentWidth = content.width();
        cell.contentHeight = content.height();
        cell.width = std::max(cellStyle.width, content.width()) + 2 * inset;
        cell.height = std::max(cellStyle.height, content.height()) + 2 * inset;
    } else {
        if (cellStyle.backEffect >= 0) {
            QImage background(cellRect.size(), QImage::Format_ARGB32);
            background.fill(Qt::transparent);
            m_drawManager.FillBackgroundEffect(
                background, cellStyle.backEffect, QRect(QPoint(0, 0), cellRect.size()),
                cellStyle.backColor, cellStyle.backMidColor, cellStyle.backEndColor, 5, 0);
            walk.painter->drawImage(cellRect.topLeft(), background);
        }
        CPPDrawManager::DrawFrameRect(*walk.painter, cellRect, cellStyle.borderDark,
                                      cellStyle.borderLight, cellStyle.borderStyle, 1);
        QRect content = cellRect.adjusted(inset, inset, -inset, -inset);
        const int space = content.height() - cell.contentHeight;
        if (cellStyle.vAlign == 1)
            content.translate(0, space / 2);
        else if (cellStyle.vAlign == 2)
            content.translate(0, space);
        BlockWalk(cellText, content, 0);
    }
    walk.stack.PopMatching("td", walk.style);
    SelectFont();
}

int CPPHtmlDrawer::RegisterIcon(const QIcon &icon) {
    const int handle = static_cast<int>(m_icons.size()) + 1;
    m_icons[handle] = icon;
    return handle;
}

bool CPPHtmlDrawer::SetCursorOverLink(const QPoint &point) {
    for (const LinkArea &area : m_links) {
        if (!area.rect.adjusted(0, 0, 1, 1).contains(point))
            continue;
        if (area.index != m_hotLink) {
            m_hotLink = area.index;
            if (m_repaint)
                m_repaint(m_hotLink);
        }
        return !area.text.empty();
    }
    if (m_hotLink != -2) {
        m_hotLink = -2;
        if (m_repaint)
            m_repaint(m_hotLink);
    }
    return false;
}

void CPPHtmlDrawer::ClickLinkAt(const QPoint &point) {
    for (const LinkArea &area : m_links) {
        if (area.text.empty() || !area.rect.adjusted(0, 0, 1, 1).contains(point))
            continue;
        if (area.kind == 1)
            OpenLinkTarget(area.text);
        return;
    }
}

bool CPPHtmlDrawer::AdvanceAnimations() {
    bool changed = false;
    for (Animation &animation : m_animations) {
        if (animation.frames <= 0)
            continue;
        if (++animation.tick >= animation.ticksPerFrame) {
            animation.frame = (animation.frame + 1) % animation.frames;
            animation.tick = 0;
            changed = true;
        }
    }
    return changed;
}

} // namespace zyl
