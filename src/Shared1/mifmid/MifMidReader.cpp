#include "Shared1/mifmid/MifMidReader.h"

#include "Shared1/dataio/NumberScan.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/mifmid/MifMidFields.h"
#include "Shared1/mifmid/MifTokens.h"
#include "Shared1/mifmid/MifmidProjections.h"
#include "shared/general/gen_messages.h"

#include <array>
#include <cctype>
#include <cmath>

namespace zyl {

enum class MifMidReader::Kind {
    Point,
    Line,
    Pline,
    PlineMultiple,
    Region,
    Arc,
    Text,
    Rect,
    RoundRect,
    Ellipse,
    MultiPoint,
    Collection,
    Symbol,
    Smooth,
    Pen,
    Brush,
    Center,
    Font,
    Spacing,
    Justify,
    Angle,
    Label,
    None,
    Other,
};

namespace {

constexpr int kSkippedColumn = -1;
constexpr int kMissingNumber = -9999999;

bool SameWord(std::string_view a_token, std::string_view a_word) {
    if (a_token.size() != a_word.size())
        return false;
    for (std::size_t i = 0; i < a_token.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a_token[i])) != a_word[i])
            return false;
    return true;
}

std::string Lower(std::string_view a_text) {
    std::string lower(a_text);
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Whether the token starts a new object, and which kind it is.
struct KeywordKind {
    std::string_view word;
    int kind;
    bool startsObject;
};

// The path without its extension: a '.' after the last folder separator.
std::string WithoutExtension(const std::string &a_path) {
    const std::size_t dot = a_path.rfind('.');
    const std::size_t folder = a_path.find_last_of("/\\");
    if (dot == std::string::npos || (folder != std::string::npos && dot < folder))
        return a_path;
    return a_path.substr(0, dot);
}

bool OpenNative(MifLineSource &a_source, const std::string &a_path) {
    std::filesystem::path native;
    return zyl_filesystem::NativePath(a_path, native) && a_source.Open(native);
}

} // namespace

bool MifMidReader::Read(const std::string &a_path, EMifmidDataReceiver *a_receiver) {
    if (!a_receiver)
        return false;
    m_receiver = a_receiver;
    const std::string base = WithoutExtension(a_path);
    const std::string mifPath = base + ".mif";
    const std::string midPath = base + ".mid";
    if (!OpenNative(m_mif, mifPath)) {
        gnShowMessage(gnMessageError, "Could not open mif file " + mifPath, false);
        return false;
    }
    if (!ReadHeader()) {
        gnShowMessage(gnMessageError, "Could not read mif header information.", false);
        m_mif.Close();
        m_receiver->Finish(true);
        return false;
    }
    if (!OpenNative(m_mid, midPath)) {
        gnShowMessage(gnMessageError, "Could not open mid file " + midPath, false);
        m_mif.Close();
    } else {
        std::string_view afterData;
        m_mif.Next(afterData);
        ReadObjects();
    }
    m_mif.Close();
    m_mid.Close();
    m_receiver->Finish(false);
    return true;
}

bool MifMidReader::ReadHeader() {
    std::string_view line;
    if (!m_mif.Next(line))
        return false;
    while (m_mif.Next(line)) {
        MifTokens tokens(line, false);
        std::string_view token;
        bool card = false;
        while (!card && tokens.Next(token)) {
            card = true;
            if (SameWord(token, "CHARSET")) {
                std::string_view charset;
                if (!tokens.Next(charset))
                    return false;
                m_receiver->SetCharset(std::string(charset));
            } else if (SameWord(token, "DELIMITER")) {
                std::string_view delimiter;
                if (!tokens.Next(delimiter))
                    return false;
                if (!delimiter.empty())
                    m_delimiter = delimiter.front();
            } else if (SameWord(token, "COORDSYS")) {
                LaCoordinateSystem system;
                if (MifmidProjections().MifStringToCoordSys(std::string(tokens.Rest()), system))
                    m_receiver->SetCoordinateSystem(system);
            } else if (SameWord(token, "TRANSFORM")) {
                gnShowMessage(gnMessageError,
                              "The TRANSFORM card is not supported. The data will read in but "
                              "not be transformed.",
                              false);
            } else if (SameWord(token, "COLUMNS")) {
                if (!ReadColumns(tokens))
                    return false;
            } else if (SameWord(token, "DATA")) {
                return true;
            } else {
                card = SameWord(token, "UNIQUE") || SameWord(token, "INDEX");
            }
        }
        if (!card)
            return false;
    }
    return false;
}

bool MifMidReader::ReadColumns(MifTokens &a_tokens) {
    int count = 0;
    if (!a_tokens.NextInt(count))
        return false;
    for (int column = 0; column < count; ++column) {
        std::string_view line;
        if (!m_mif.Next(line))
            return false;
        MifTokens tokens(line, false);
        std::string_view name;
        std::string_view typeToken;
        if (!tokens.Next(name) || !tokens.Next(typeToken))
            return false;
        const std::string type = Lower(typeToken);
        int kind = kSkippedColumn;
        int width = 0;
        if (type.find("char") != std::string::npos) {
            const std::size_t open = type.find('(');
            const std::size_t close = type.find(')');
            if (open == std::string::npos || close == std::string::npos || close < open) {
                gnShowMessage(gnMessageError, "Paranthesis do not match up", false);
                return false;
            }
            double digits = 0;
            if (!MifTokenToDouble(std::string_view(type).substr(open + 1, close - open - 1),
                                  digits) ||
                !std::isfinite(digits) || std::fabs(digits) > 1e9) {
                gnShowMessage(gnMessageError, "Unable to read number of digits.", false);
                return false;
            }
            kind = MIF_COLUMN_TEXT;
            width = static_cast<int>(digits);
        } else if (type == "integer" || type == "smallint") {
            kind = MIF_COLUMN_INTEGER;
        } else if (type.find("decimal") != std::string::npos || type == "float") {
            kind = MIF_COLUMN_FLOATING;
        } else if (type == "date") {
            kind = MIF_COLUMN_DATE;
        } else if (type == "logical") {
            kind = MIF_COLUMN_LOGICAL;
        }
        if (kind != kSkippedColumn)
            m_receiver->AddColumn(std::string(name), kind, width);
        m_columnKinds.push_back(kind);
    }
    return true;
}

void MifMidReader::ReadObjects() {
    m_pending = Kind::Other;
    std::string_view line;
    while (m_mif.Next(line) && ReadObjectLine(line)) {
    }
    FinishObject();
}

bool MifMidReader::ReadObjectLine(std::string_view a_line) {
    static constexpr std::array<KeywordKind, 22> keywords = {{
        {"POINT", static_cast<int>(Kind::Point), true},
        {"LINE", static_cast<int>(Kind::Line), true},
        {"PLINE", static_cast<int>(Kind::Pline), true},
        {"REGION", static_cast<int>(Kind::Region), true},
        {"ARC", static_cast<int>(Kind::Arc), true},
        {"TEXT", static_cast<int>(Kind::Text), true},
        {"RECT", static_cast<int>(Kind::Rect), true},
        {"ROUNDRECT", static_cast<int>(Kind::RoundRect), true},
        {"ELLIPSE", static_cast<int>(Kind::Ellipse), true},
        {"MULTIPOINT", static_cast<int>(Kind::MultiPoint), true},
        {"COLLECTION", static_cast<int>(Kind::Collection), true},
        {"SYMBOL", static_cast<int>(Kind::Symbol), false},
        {"SMOOTH", static_cast<int>(Kind::Smooth), false},
        {"PEN", static_cast<int>(Kind::Pen), false},
        {"BRUSH", static_cast<int>(Kind::Brush), false},
        {"CENTER", static_cast<int>(Kind::Center), false},
        {"FONT", static_cast<int>(Kind::Font), false},
        {"SPACING", static_cast<int>(Kind::Spacing), false},
        {"JUSTIFY", static_cast<int>(Kind::Justify), false},
        {"ANGLE", static_cast<int>(Kind::Angle), false},
        {"LABEL", static_cast<int>(Kind::Label), false},
        {"NONE", static_cast<int>(Kind::None), true},
    }};
    MifTokens tokens(a_line, true);
    std::string_view first;
    if (!tokens.Next(first))
        return false;
    Kind kind = Kind::Other;
    bool startsObject = false;
    for (const KeywordKind &keyword : keywords) {
        if (SameWord(first, keyword.word)) {
            kind = static_cast<Kind>(keyword.kind);
            startsObject = keyword.startsObject;
            break;
        }
    }
    if (kind == Kind::Pline) {
        MifTokens probe = tokens;
        std::string_view next;
        if (probe.Next(next) && SameWord(next, "MULTIPLE")) {
            kind = Kind::PlineMultiple;
            tokens = probe;
        }
    }
    if (startsObject)
        StartObject(kind);

    bool ok = true;
    int ignored = 0;
    switch (kind) {
    case Kind::Point:
        ok = tokens.NextDouble(m_point.x) && tokens.NextDouble(m_point.y);
        break;
    case Kind::Line:
        for (int end = 0; ok && end < 2; ++end) {
            Pt2<double> point;
            ok = tokens.NextDouble(point.x) && tokens.NextDouble(point.y);
            if (ok)
                m_points.push_back(point);
        }
        break;
    case Kind::Pline: {
        int count = 0;
        if (!tokens.NextInt(count)) {
            std::string_view countLine;
            ok = m_mif.Next(countLine) && MifTokens(countLine, true).NextInt(count);
        }
        for (int i = 0; ok && i < count; ++i)
            ok = ReadPointLine(m_points);
        break;
    }
    case Kind::PlineMultiple:
    case Kind::Region:
        ok = ReadSections(tokens);
        break;
    case Kind::Text:
        ok = ReadText(tokens);
        break;
    case Kind::Symbol:
        ok = ReadSymbol(tokens);
        break;
    case Kind::Smooth:
        m_smooth = true;
        break;
    case Kind::Center: {
        Pt2<double> centre;
        ok = tokens.NextDouble(centre.x) && tokens.NextDouble(centre.y);
        if (ok)
            m_centre = centre;
        break;
    }
    case Kind::Pen: {
        int width = 0, pattern = 0, color = 0;
        ok = tokens.NextInt(width) && tokens.NextInt(pattern) && tokens.NextInt(color);
        if (ok)
            m_receiver->SetPen(width, pattern, color);
        break;
    }
    case Kind::Brush: {
        int pattern = 0, foreground = 0, background = 0;
        ok = tokens.NextInt(pattern) && tokens.NextInt(foreground);
        if (ok)
            m_receiver->SetBrush(pattern, foreground,
                                 tokens.NextInt(background) ? std::optional<int>(background)
                                                            : std::nullopt);
        break;
    }
    case Kind::Font: {
        std::string_view name;
        int style = 0, size = 0, foreground = 0;
        ok = tokens.Next(name) && tokens.NextInt(style) && tokens.NextInt(size) &&
             tokens.NextInt(foreground);
        if (ok)
            m_receiver->SetFont(foreground);
        break;
    }
    case Kind::Label:
        ok = ReadLabel(tokens);
        break;
    case Kind::Arc:
    case Kind::RoundRect:
    case Kind::Rect:
    case Kind::Ellipse:
    case Kind::Collection:
    case Kind::MultiPoint:
        Inform(m_unsupportedShown,
               "File contains entities not supported.  Current unsupported entities include "
               "arc, text, rectangle, round rectangle, ellipse, multipoint, and collection");
        if (kind == Kind::Arc || kind == Kind::RoundRect)
            SkipLines(1);
        else if (kind == Kind::MultiPoint && (ok = tokens.NextInt(ignored)))
            SkipLines(ignored);
        break;
    default:
        break;
    }
    if (!ok) {
        m_objectFailed = m_objectFailed || startsObject;
        Inform(m_dataErrorShown, "Error reading object data.");
    }
    return true;
}

void MifMidReader::StartObject(Kind a_kind) {
    FinishObject();
    m_pending = a_kind;
    m_objectFailed = false;
    m_points.clear();
    m_sections.clear();
    m_smooth = false;
    m_centre.reset();
}

void MifMidReader::FinishObject() {
    switch (m_pending) {
    case Kind::Other:
        return;
    case Kind::None: {
        std::string_view row;
        m_mid.Next(row);
        return;
    }
    case Kind::Point:
        if (!m_objectFailed)
            m_receiver->AddPoint(m_point, m_symbol);
        break;
    case Kind::Line:
        if (m_points.size() == 2)
            m_receiver->AddPolyline(m_points, false);
        else
            Inform(m_lineShown, "Each line should have two points.  Check file.");
        break;
    // An object whose data broke off goes as far as it was read.
    case Kind::Pline:
        if (!m_objectFailed || !m_points.empty())
            m_receiver->AddPolyline(m_points, m_smooth);
        break;
    case Kind::PlineMultiple:
        if (!m_objectFailed || !m_sections.empty())
            m_receiver->AddMultiplePolyline(m_sections, m_smooth);
        break;
    case Kind::Region:
        if (!m_objectFailed || !m_sections.empty())
            m_receiver->AddRegion(m_sections, m_centre);
        break;
    case Kind::Text:
        if (!m_objectFailed)
            m_receiver->AddText(m_text, m_corner1, m_corner2, m_label);
        break;
    default:
        break;
    }
    m_pending = Kind::Other;
    ReadAttributeRow();
}

void MifMidReader::ReadAttributeRow() {
    std::string_view row;
    if (!m_mid.Next(row)) {
        Inform(m_dataErrorShown, "Error reading data from mid file.");
        return;
    }
    SplitMidRow(row, m_delimiter, m_fields);
    int column = 0;
    for (std::size_t i = 0; i < m_columnKinds.size() && i < m_fields.size(); ++i) {
        const std::string_view field = m_fields[i];
        switch (m_columnKinds[i]) {
        case MIF_COLUMN_TEXT: {
            std::string text(field);
            ExtractMifMidString(text, m_value);
            m_receiver->SetStringValue(column, m_value);
            break;
        }
        case MIF_COLUMN_INTEGER: {
            double value = 0;
            const char *end = field.data() + field.size();
            const bool number = daiScanDecimal(field.data(), end, value) && std::isfinite(value) &&
                                std::fabs(value) < 2147483647.0;
            m_receiver->SetIntValue(column, number ? static_cast<int>(value) : kMissingNumber);
            break;
        }
        case MIF_COLUMN_FLOATING: {
            double value = 0;
            const char *end = field.data() + field.size();
            m_receiver->SetDoubleValue(
                column, daiScanDecimal(field.data(), end, value) ? value : kMissingNumber);
            break;
        }
        case MIF_COLUMN_DATE:
            Inform(m_dateShown, "Cannot read date columns at this time.");
            break;
        case MIF_COLUMN_LOGICAL: {
            std::string_view token;
            const bool present = MifTokens(field, false).Next(token);
            m_receiver->SetLogicalValue(column, present && token == "T");
            break;
        }
        default:
            Inform(m_columnTypeShown, "Unsupported column type.");
            continue; // not an announced column
        }
        ++column;
    }
    m_receiver->EndRecord();
}

bool MifMidReader::ReadPointLine(MifPointList &a_points) {
    std::string_view line;
    if (!m_mif.Next(line))
        return false;
    MifTokens tokens(line, true);
    Pt2<double> point;
    if (!tokens.NextDouble(point.x) || !tokens.NextDouble(point.y))
        return false;
    a_points.push_back(point);
    return true;
}

bool MifMidReader::ReadCountedPoints(MifPointList &a_points) {
    std::string_view line;
    int count = 0;
    if (!m_mif.Next(line) || !MifTokens(line, true).NextInt(count))
        return false;
    for (int i = 0; i < count; ++i)
        if (!ReadPointLine(a_points))
            return false;
    return true;
}

bool MifMidReader::ReadSections(MifTokens &a_tokens) {
    int count = 0;
    if (!a_tokens.NextInt(count))
        return false;
    for (int i = 0; i < count; ++i) {
        m_sections.emplace_back();
        if (!ReadCountedPoints(m_sections.back()))
            return false;
    }
    return true;
}

bool MifMidReader::ReadText(MifTokens &a_tokens) {
    std::string text(a_tokens.Rest());
    if (text.empty()) {
        std::string_view next;
        if (!m_mif.Next(next))
            return false;
        text = next;
    }
    ExtractMifMidString(text, m_text);
    std::string_view corners;
    if (!m_mif.Next(corners))
        return false;
    MifTokens tokens(corners, true);
    return tokens.NextDouble(m_corner1.x) && tokens.NextDouble(m_corner1.y) &&
           tokens.NextDouble(m_corner2.x) && tokens.NextDouble(m_corner2.y);
}

bool MifMidReader::ReadSymbol(MifTokens &a_tokens) {
    std::string_view first;
    if (!a_tokens.Next(first))
        return false;
    double shape = 0;
    int color = 0, size = 0;
    if (!MifTokenToDouble(first, shape)) {
        int style = 0;
        if (!a_tokens.NextInt(color) || !a_tokens.NextInt(size) || !a_tokens.NextInt(style))
            return false;
        m_symbol.type = MIF_SYM_CUSTOM;
        m_symbol.fileName = first;
        m_symbol.customStyle = style;
    } else {
        if (!std::isfinite(shape) || std::fabs(shape) > 2147483647.0 || !a_tokens.NextInt(color) ||
            !a_tokens.NextInt(size))
            return false;
        std::string_view fontName;
        int fontStyle = 0;
        double rotation = 0;
        const bool font =
            a_tokens.Next(fontName) && a_tokens.NextInt(fontStyle) && a_tokens.NextDouble(rotation);
        m_symbol.type = font ? MIF_SYM_FONT : MIF_SYM_ORIGINAL;
        m_symbol.shape = static_cast<int>(shape);
        if (font) {
            m_symbol.fontName = fontName;
            m_symbol.fontStyle = fontStyle;
            m_symbol.rotation = rotation;
        }
    }
    m_symbol.color = color;
    m_symbol.size = size;
    return true;
}

bool MifMidReader::ReadLabel(MifTokens &a_tokens) {
    std::string_view word;
    std::string_view style;
    MifLabelLine label;
    if (!a_tokens.Next(word) || !SameWord(word, "LINE") || !a_tokens.Next(style) ||
        !a_tokens.NextDouble(label.end.x) || !a_tokens.NextDouble(label.end.y))
        return false;
    label.arrow = SameWord(style, "ARROW") ? 1 : 0;
    m_label = label;
    return true;
}

void MifMidReader::SkipLines(int a_count) {
    std::string_view line;
    for (int i = 0; i < a_count && m_mif.Next(line); ++i) {
    }
}

void MifMidReader::Inform(bool &a_shown, const char *a_message) {
    if (a_shown)
        return;
    a_shown = true;
    gnShowMessage(gnMessageInformation, a_message, false);
}

} // namespace zyl
