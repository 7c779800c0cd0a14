#include "Shared1/mfc/pptooltip/PPHtmlMarkup.h"

#include "Shared1/mfc/pptooltip/PPHtmlColorNames.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace zyl {

namespace {

const char *const kPPDefaultStyleSheet =
    "body {font-size: 10pt; color:black; font-family:Verdana}\r\n"
    "p {font-size: 10pt; color:black; font-family:Verdana; font-weight:bold}\r\n"
    "h1 {font-size: 14pt; color:black; font-family:Verdana; font-weight:bold}\r\n"
    "h2 {font-size: 13pt; color:#ff9900; font-family:Verdana; font-weight:bold}\r\n"
    "h3 {font-size: 12pt; color:#ff9900; font-family:Arial; font-weight:bold}\r\n"
    "h4 {font-size: 10pt; color:black; font-family:Verdana; font-weight:bold}\r\n"
    "h5 {font-size: 9pt; color:#ff9900; font-family:Verdana; font-weight:bold}\r\n"
    "h6 {font-size: 65%; color:#626262; font-family:Verdana; font-weight:normal}\r\n"
    "pre {font-size: 9pt; font-family:\"Courier\"; background-color:#fbedbb}\r\n"
    "code {color:#990000; font-family:Arial}\r\n"
    "a:link {text-decoration:none; color:blue}\r\n"
    "a:hover {text-decoration:underline; color:blue}\r\n"
    "sub {font-size:65%; vertical-align:bottom}\r\n"
    "sup {font-size:65%; vertical-align:top}\r\n"
    "big {font-size:125%}\r\n"
    "small {font-size:75%}\r\n"
    ".cpp-comment {color:green; font-style:italic}\r\n";

bool IsPPStyleNameStart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.';
}

std::string PPLowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

int PPLeadingDecimal(const std::string &text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

int PPUnsignedNumber(const std::string &text) {
    return static_cast<int>(std::strtoul(text.c_str(), nullptr, 0));
}

void PPReplaceAll(std::string &text, const std::string &from, const std::string &to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

CPPHtmlMarkup::CPPHtmlMarkup() {
    for (const auto &[name, text] :
         std::initializer_list<std::pair<const char *, const char *>>{{"&amp;", "&"},
                                                                      {"&bull;", "\xE2\x80\xA2"},
                                                                      {"&copy;", "\xC2\xA9"},
                                                                      {"&euro;", "\xE2\x82\xAC"},
                                                                      {"&gt;", ">"},
                                                                      {"&iquest;", "\xC2\xBF"},
                                                                      {"&lt;", "<<"},
                                                                      {"&nbsp;", " "},
                                                                      {"&para;", "\xC2\xB6"},
                                                                      {"&pound;", "\xC2\xA3"},
                                                                      {"&quot;", "\""},
                                                                      {"&reg;", "\xC2\xAE"},
                                                                      {"&trade;", "\xE2\x84\xA2"}})
        SetEntity(name, text);

    using K = PPHtmlTagKind;
    SetTagName("b", K::Bold, "bold");
    SetTagName("i", K::Italic, "italic");
    SetTagName("em", K::Italic, "italic");
    SetTagName("u", K::Underline, "underline");
    SetTagName("s", K::Strikeout, "strikeout");
    SetTagName("strike", K::Strikeout, "strikeout");
    SetTagName("font", K::Font, "font");
    SetTagName("left", K::HorizontalAlign, "left", 0);
    SetTagName("center", K::HorizontalAlign, "center", 1);
    SetTagName("right", K::HorizontalAlign, "right", 2);
    SetTagName("justify", K::HorizontalAlign, "justify", 3);
    SetTagName("baseline", K::VerticalAlign, "baseline", 3);
    SetTagName("top", K::VerticalAlign, "top", 0);
    SetTagName("vcenter", K::VerticalAlign, "vcenter", 1);
    SetTagName("middle", K::VerticalAlign, "vcenter", 1);
    SetTagName("bottom", K::VerticalAlign, "bottom", 2);
    for (const char *name :
         {"body", "h1", "h2", "h3", "h4", "h5", "h6", "code", "pre", "big", "small", "sub", "sup"})
        SetTagName(name, K::StyleClass, name);
    SetTagName("span", K::Span, "span");
    SetTagName("a", K::Link, "link");
    SetTagName("hr", K::Rule, "");
    SetTagName("br", K::Break, "");
    SetTagName("\n", K::Break, "");
    SetTagName("t", K::Tab, "");
    SetTagName("\t", K::Tab, "");
    SetTagName("bmp", K::Bitmap, "");
    SetTagName("icon", K::Icon, "");
    SetTagName("ilst", K::ImageStrip, "");
    SetTagName("string", K::String, "");

    for (const auto &[name, colour] : PPHtmlColorNames())
        SetColorName(name, colour);
    SetStyleSheet(nullptr);
}

void CPPHtmlMarkup::SetStyleSheet(const char *text) {
    m_styleSheetText = text ? text : kPPDefaultStyleSheet;
    m_classes.clear();
    const std::string &sheet = m_styleSheetText;
    std::size_t i = 0;
    while (true) {
        while (i < sheet.size() && !IsPPStyleNameStart(sheet[i]))
            ++i;
        if (i >= sheet.size())
            break;
        const std::size_t selectorEnd = std::min(sheet.find_first_of(" {", i), sheet.size());
        const std::string selector = sheet.substr(i, selectorEnd - i);
        const std::size_t open = sheet.find('{', selectorEnd);
        if (open == std::string::npos)
            break;
        const std::size_t close = std::min(sheet.find('}', open + 1), sheet.size());
        SetStyleClass(selector, sheet.substr(open + 1, close - open - 1));
        i = close + 1;
    }
}

void CPPHtmlMarkup::SetEntity(const std::string &name, const std::string &replacement) {
    m_entities[name] = replacement;
}

void CPPHtmlMarkup::SetTagName(const std::string &name, PPHtmlTagKind kind,
                               const std::string &className, int value) {
    m_tags[name] = PPHtmlTag{kind, className, value};
}

void CPPHtmlMarkup::SetColorName(const std::string &name, std::uint32_t colour) {
    m_colors[name] = colour;
}

void CPPHtmlMarkup::SetStyleClass(const std::string &selector, const std::string &declarations) {
    m_classes[PPLowerCase(selector)] = declarations;
}

std::string CPPHtmlMarkup::Preprocess(const std::string &text) const {
    std::string result = text;
    for (const auto &[name, replacement] : m_entities)
        PPReplaceAll(result, name, replacement);
    result.erase(std::remove(result.begin(), result.end(), '\r'), result.end());
    PPReplaceAll(result, "\n", "<br>");
    PPReplaceAll(result, "\t", "<t>");
    return result;
}

const PPHtmlTag *CPPHtmlMarkup::FindTag(const std::string &name) const {
    const auto found = m_tags.find(name);
    return found == m_tags.end() ? nullptr : &found->second;
}

std::uint32_t CPPHtmlMarkup::ParseColor(const std::string &value,
                                        std::uint32_t defaultColour) const {
    if (value.empty())
        return defaultColour;
    if (value[0] == '#') {
        if (value.size() != 7 || !std::all_of(value.begin() + 1, value.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c)) != 0;
            }))
            return defaultColour;
        const auto channel = [&value](int at) {
            return static_cast<int>(std::strtol(value.substr(at, 2).c_str(), nullptr, 16));
        };
        return PPRgb(channel(1), channel(3), channel(5));
    }
    if (std::isdigit(static_cast<unsigned char>(value[0])))
        return static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 0));
    const auto found = m_colors.find(value);
    return found == m_colors.end() ? defaultColour : found->second;
}

int CPPHtmlMarkup::ParseLength(const std::string &value, int defaultLength,
                               const PPHtmlLengthUnits &units, bool htmlSizes) {
    if (value.empty())
        return defaultLength;
    if (value.back() == '%')
        return PPMulDiv(defaultLength, PPLeadingDecimal(value), 100);
    std::string number = value;
    if (number[0] == '+' || number[0] == '-')
        number.erase(0, 1);
    if (number.size() >= 2) {
        const std::string unit = number.substr(number.size() - 2);
        const int n = PPLeadingDecimal(number);
        const int ppi = units.pixelsPerInch;
        if (unit == "px")
            return n;
        if (unit == "ex")
            return n * units.xHeight;
        if (unit == "em")
            return n * units.fontHeight;
        if (unit == "in")
            return n * ppi;
        if (unit == "cm")
            return static_cast<int>(static_cast<long long>(n) * ppi * 50 / 127);
        if (unit == "mm")
            return static_cast<int>(static_cast<long long>(n) * ppi * 5 / 127);
        if (unit == "pt")
            return n * ppi / 72;
        if (unit == "pc")
            return n * (ppi / 6);
    }
    const int n = PPUnsignedNumber(number);
    if (htmlSizes && n >= 1 && n <= 7) {
        constexpr int kHtmlFontSizes[] = {8, 10, 12, 14, 18, 24, 36};
        return kHtmlFontSizes[n - 1];
    }
    return n;
}

int CPPHtmlMarkup::ParseFontWeight(const std::string &value, int /*current*/) {
    if (value.empty() || value == "normal")
        return 400;
    if (value == "bold")
        return 700;
    if (value == "bolder")
        return 900;
    if (value == "lighter")
        return 100;
    return PPLeadingDecimal(value);
}

int CPPHtmlMarkup::ParseHorizontalAlign(const std::string &value, int current) {
    if (value.empty() || value == "left")
        return 0;
    if (value == "center")
        return 1;
    if (value == "right")
        return 2;
    return current;
}

int CPPHtmlMarkup::ParseVerticalAlign(const std::string &value, int current) {
    if (value.empty() || value == "baseline")
        return 3;
    if (value == "middle" || value == "vcenter")
        return 1;
    if (value == "top")
        return 0;
    if (value == "bottom")
        return 2;
    return current;
}

int CPPHtmlMarkup::ParseTextTransform(const std::string &value, int current) {
    if (value.empty() || value == "none")
        return 0;
    if (value == "uppercase")
        return 1;
    if (value == "lowercase")
        return 2;
    if (value == "capitalize")
        return 3;
    return current;
}

int CPPHtmlMarkup::ParseBorderStyle(const std::string &value, int current) {
    if (value.empty() || value == "none")
        return 0;
    if (value == "solid")
        return 1;
    if (value == "dotted")
        return 3;
    if (value == "dashed")
        return 2;
    if (value == "double")
        return 6;
    return current;
}

int CPPHtmlMarkup::ParseBorderWidth(const std::string &value, int current,
                                    const PPHtmlLengthUnits &units) {
    if (value.empty() || value == "thin")
        return PPMulDiv(current, 75, 100);
    if (value == "medium")
        return current;
    if (value == "thick")
        return PPMulDiv(current, 125, 100);
    return ParseLength(value, current, units);
}

int CPPHtmlMarkup::ParseBackgroundEffect(const std::string &value, int current,
                                         const PPHtmlLengthUnits &units) {
    static const char *const kEffectNames[] = {
        "transparent", "solid",      "hgradient", "vgradient", "hcgradient", "vcgradient",
        "3hgradient",  "3vgradient", "noise",     "diagshade", "hshade",     "vshade",
        "hbump",       "vbump",      "softbump",  "hardbump",  "metal"};
    if (value.empty())
        return -1;
    for (int i = 0; i < static_cast<int>(std::size(kEffectNames)); ++i)
        if (value == kEffectNames[i])
            return i - 1;
    return ParseLength(value, current, units);
}

void CPPHtmlMarkup::ApplyTextDecoration(const std::string &value, PPHtmlStyle &style) {
    std::size_t i = 0;
    while (i < value.size()) {
        const std::size_t start = value.find_first_not_of(" ,", i);
        if (start == std::string::npos)
            break;
        const std::size_t end = std::min(value.find_first_of(" ,", start), value.size());
        const std::string word = value.substr(start, end - start);
        if (word == "none")
            style.underline = style.strikeout = style.overline = 0;
        else if (word == "underline")
            style.underline = 1;
        else if (word == "line-through")
            style.strikeout = 1;
        else if (word == "overline")
            style.overline = 1;
        i = end;
    }
}

void CPPHtmlMarkup::ApplyFontLetters(const std::string &value, PPHtmlStyle &style) {
    bool on = true;
    for (const char letter : value) {
        switch (letter) {
        case '+':
            break;
        case '-':
            on = false;
            continue;
        case 'b':
            style.fontWeight = on ? 700 : 400;
            break;
        case 'i':
            style.italic = on;
            break;
        case 'o':
            style.overline = on;
            break;
        case 's':
            style.strikeout = on;
            break;
        case 'u':
            style.underline = on;
            break;
        default:
            continue;
        }
        on = true;
    }
}

void CPPHtmlMarkup::ApplyClass(const std::string &selector, PPHtmlStyle &style,
                               const PPHtmlLengthUnits &units) const {
    const auto found = m_classes.find(PPLowerCase(selector));
    if (found == m_classes.end())
        return;
    const std::string declarations = PPLowerCase(found->second);
    std::size_t i = 0;
    while (true) {
        while (i < declarations.size() && !IsPPStyleNameStart(declarations[i]))
            ++i;
        if (i >= declarations.size())
            break;
        const std::size_t nameEnd =
            std::min(declarations.find_first_of(" :", i), declarations.size());
        const std::string name = declarations.substr(i, nameEnd - i);
        i = declarations.find_first_not_of(" :", nameEnd);
        std::string value;
        if (i == std::string::npos) {
            i = declarations.size();
        } else if (declarations[i] == '"') {
            const std::size_t close = std::min(declarations.find('"', i + 1), declarations.size());
            value = declarations.substr(i + 1, close - i - 1);
            i = std::min(declarations.find(';', close), declarations.size());
        } else {
            const std::size_t end = std::min(declarations.find(';', i), declarations.size());
            value = declarations.substr(i, end - i);
            value.erase(value.find_last_not_of(' ') + 1);
            i = end;
        }
        PPHtmlLengthUnits current = units;
        current.fontHeight = style.fontHeight;
        ApplyProperty(name, value, style, current);
    }
}

void CPPHtmlMarkup::ApplyProperty(const std::string &name, const std::string &value,
                                  PPHtmlStyle &style, const PPHtmlLengthUnits &units) const {
    if (name == "font-size") {
        style.fontHeight = ParseLength(value, style.fontHeight, units, true);
    } else if (name == "font-family") {
        if (!value.empty())
            style.fontFace = value;
    } else if (name == "font-style") {
        if (value.empty() || value == "normal")
            style.italic = 0;
        else if (value == "italic" || value == "oblique")
            style.italic = 1;
    } else if (name == "font-weight") {
        style.fontWeight = ParseFontWeight(value, style.fontWeight);
    } else if (name == "text-align") {
        style.hAlign = ParseHorizontalAlign(value, style.hAlign);
    } else if (name == "text-transform") {
        style.textTransform = ParseTextTransform(value, style.textTransform);
    } else if (name == "color") {
        style.textColor = ParseColor(value, style.textColor);
    } else if (name == "background-color") {
        if (value.empty() || value == "transparent") {
            style.backMode = 1;
        } else {
            style.backMode = 2;
            style.backColor = ParseColor(value, style.backColor);
        }
    } else if (name == "text-decoration") {
        ApplyTextDecoration(value, style);
    } else if (name == "vertical-align") {
        style.vAlign = ParseVerticalAlign(value, style.vAlign);
    } else if (name == "border-color") {
        style.borderLight = ParseColor(value, style.borderLight);
        style.borderDark = ParseColor(value, style.borderDark);
    } else if (name == "border-width" || name == "size") {
        style.borderWidth = ParseBorderWidth(value, style.borderWidth, units);
        if (style.borderWidth == 0)
            style.borderStyle = 0;
        else if (style.borderStyle == 0)
            style.borderStyle = 1;
    } else if (name == "border-style") {
        style.borderStyle = ParseBorderStyle(value, style.borderStyle);
        if (style.borderStyle != 0 && style.borderWidth == 0)
            style.borderWidth = 1;
    } else if (name == "margin") {
        style.cellPadding = ParseLength(value, style.cellPadding, units);
    } else if (name == "padding") {
        style.cellSpacing = ParseLength(value, style.cellSpacing, units);
    }
}

void CPPHtmlMarkup::ApplyStyleTag(const PPHtmlTag &tag,
                                  const std::vector<PPHtmlAttribute> &attributes,
                                  PPHtmlStyle &style, const PPHtmlLengthUnits &units,
                                  bool hotLink) const {
    switch (tag.kind) {
    case PPHtmlTagKind::Bold:
        style.fontWeight = std::min(style.fontWeight * 2, 900);
        break;
    case PPHtmlTagKind::Italic:
        style.italic = !style.italic;
        break;
    case PPHtmlTagKind::Underline:
        style.underline = !style.underline;
        break;
    case PPHtmlTagKind::Strikeout:
        style.strikeout = !style.strikeout;
        break;
    case PPHtmlTagKind::Font:
        for (const PPHtmlAttribute &attribute : attributes) {
            const std::string &value = attribute.value;
            if (attribute.name == "face") {
                if (!value.empty())
                    style.fontFace = value;
            } else if (attribute.name == "size") {
                PPHtmlLengthUnits current = units;
                current.fontHeight = style.fontHeight;
                style.fontHeight = ParseLength(value, style.fontHeight, current, true);
            } else if (attribute.name == "color") {
                style.textColor = ParseColor(value, style.textColor);
            } else if (attribute.name == "style") {
                ApplyFontLetters(value, style);
            } else if (attribute.name == "weight") {
                style.fontWeight = ParseFontWeight(value, style.fontWeight);
            } else if (attribute.name == "bkgnd") {
                if (value.empty() || value == "transparent") {
                    style.backMode = 1;
                } else {
                    style.backMode = 2;
                    style.backColor = ParseColor(value, style.backColor);
                }
            }
        }
        break;
    case PPHtmlTagKind::HorizontalAlign:
        style.hAlign = tag.value;
        break;
    case PPHtmlTagKind::VerticalAlign:
        style.vAlign = tag.value;
        break;
    case PPHtmlTagKind::StyleClass:
        ApplyClass(tag.className, style, units);
        break;
    case PPHtmlTagKind::Span:
        for (const PPHtmlAttribute &attribute : attributes)
            if (attribute.name == "class")
                ApplyClass("." + attribute.value, style, units);
        break;
    case PPHtmlTagKind::Link:
        style.linkKind = 2;
        style.linkText.clear();
        for (const PPHtmlAttribute &attribute : attributes) {
            if (attribute.name == "href" || attribute.name == "msg") {
                style.linkKind = attribute.name == "href" ? 1 : 2;
                style.linkText = attribute.value;
            }
        }
        ApplyClass(hotLink ? "a:hover" : "a:link", style, units);
        break;
    default:
        break;
    }
}

void CPPHtmlStyleStack::Push(const PPHtmlStyle &style, const std::string &className) {
    m_styles.push_back(style);
    m_styles.back().tagName = className;
}

bool CPPHtmlStyleStack::PopMatching(const std::string &className, PPHtmlStyle &style) {
    if (m_styles.empty() || m_styles.back().tagName != className)
        return false;
    style = m_styles.back();
    m_styles.pop_back();
    return true;
}

} // namespace zyl
