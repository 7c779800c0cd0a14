#pragma once

#include "Shared1/mfc/pptooltip/PPHtmlLexer.h"
#include "Shared1/mfc/pptooltip/PPHtmlStyle.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zyl {

enum class PPHtmlTagKind {
    Bold,
    Italic,
    Underline,
    Strikeout,
    Font,
    HorizontalAlign,
    VerticalAlign,
    StyleClass, // the style sheet class of the tag's name
    Span,
    Link,
    Rule,
    Break,
    Tab,
    Bitmap,
    Icon,
    ImageStrip,
    String,
};

struct PPHtmlTag {
    PPHtmlTagKind kind;
    std::string className; // empty for tags without a closing form
    int value = 0;         // the alignment of an alignment tag
};

// What lengths in "ex", "em" and the inch units are measured against.
struct PPHtmlLengthUnits {
    int fontHeight = 16;
    int xHeight = 8;
    int pixelsPerInch = 96;
};

// The markup language of tip texts: its entity, tag and colour tables, its
// style sheet, the value syntaxes and what style tags and classes do to the
// drawer's current style.
class CPPHtmlMarkup {
  public:
    CPPHtmlMarkup();

    // Replaces the class table by the rules of the text; no text loads the
    // default style sheet.
    void SetStyleSheet(const char *text);
    const std::string &StyleSheetText() const { return m_styleSheetText; }
    void SetEntity(const std::string &name, const std::string &replacement);
    void SetTagName(const std::string &name, PPHtmlTagKind kind, const std::string &className,
                    int value = 0);
    void SetColorName(const std::string &name, std::uint32_t colour);
    void SetStyleClass(const std::string &selector, const std::string &declarations);

    // Entities replaced in their names' order, carriage returns removed, line
    // feeds made "<br>" and tabs "<t>".
    std::string Preprocess(const std::string &text) const;
    const PPHtmlTag *FindTag(const std::string &name) const;

    std::uint32_t ParseColor(const std::string &value, std::uint32_t defaultColour) const;
    // htmlSizes reads a bare 1..7 as an HTML font size.
    static int ParseLength(const std::string &value, int defaultLength,
                           const PPHtmlLengthUnits &units, bool htmlSizes = false);
    static int ParseFontWeight(const std::string &value, int current);
    static int ParseHorizontalAlign(const std::string &value, int current);
    static int ParseVerticalAlign(const std::string &value, int current);
    static int ParseTextTransform(const std::string &value, int current);
    static int ParseBorderStyle(const std::string &value, int current);
    static int ParseBorderWidth(const std::string &value, int current,
                                const PPHtmlLengthUnits &units);
    static int ParseBackgroundEffect(const std::string &value, int current,
                                     const PPHtmlLengthUnits &units);
    static void ApplyTextDecoration(const std::string &value, PPHtmlStyle &style);
    static void ApplyFontLetters(const std::string &value, PPHtmlStyle &style);

    // A class that does not exist changes nothing.
    void ApplyClass(const std::string &selector, PPHtmlStyle &style,
                    const PPHtmlLengthUnits &units) const;
    // What an opening tag with a class name does to the style ("a" takes
    // "a:hover" when it is the link under the mouse).
    void ApplyStyleTag(const PPHtmlTag &tag, const std::vector<PPHtmlAttribute> &attributes,
                       PPHtmlStyle &style, const PPHtmlLengthUnits &units,
                       bool hotLink = false) const;

  private:
    void ApplyProperty(const std::string &name, const std::string &value, PPHtmlStyle &style,
                       const PPHtmlLengthUnits &units) const;

    std::map<std::string, std::string> m_entities; // in the names' order
    std::map<std::string, PPHtmlTag> m_tags;
    std::map<std::string, std::uint32_t> m_colors;
    std::map<std::string, std::string> m_classes;
    std::string m_styleSheetText;
};

// Styles pushed by opening tags, each under its tag's class name.
class CPPHtmlStyleStack {
  public:
    void Push(const PPHtmlStyle &style, const std::string &className);
    // Restores the style pushed under the class name when it is on top; a
    // closing tag that does not match the top changes nothing (false).
    bool PopMatching(const std::string &className, PPHtmlStyle &style);
    void Clear() { m_styles.clear(); }
    bool Empty() const { return m_styles.empty(); }

  private:
    std::vector<PPHtmlStyle> m_styles;
};

} // namespace zyl
