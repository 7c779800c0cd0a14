#pragma once

#include "Shared1/mfc/grid/GridTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zyl {

// What a dialog tells the spreadsheet about the cells of one column (or one
// cell): the kind of typed cell and how it is set up. Types hold data only;
// the spreadsheet makes the cells from them.
class ColType {
  public:
    // Kind -1 is "no type": handed to the spreadsheet it removes a column's type.
    ColType(int column, int kind) : m_column(column), m_kind(kind) {}
    virtual ~ColType() = default;

    int m_column;
    int m_kind;
};

// The kind numbers of the column types.
enum ColTypeKind {
    COLTYPE_NONE = -1,
    COLTYPE_BTN = 0,
    COLTYPE_TOG = 1,
    COLTYPE_CBX = 2,
    COLTYPE_TIM = 3,
    COLTYPE_COL = 4,
    COLTYPE_INT = 5,
    COLTYPE_FLT = 6,
    COLTYPE_COLR = 7,
    COLTYPE_PAT = 8,
    COLTYPE_SYM = 9,
    COLTYPE_LIN = 10,
    COLTYPE_PNT = 11,
    COLTYPE_FONT = 12,
    COLTYPE_FXY = 13,
    COLTYPE_TEXT_AND_BUTTON = 14
};

class ColTypeBTN : public ColType {
  public:
    ColTypeBTN(int column, std::string caption)
        : ColType(column, COLTYPE_BTN), m_caption(std::move(caption)) {}
    std::string m_caption;
};

class ColTypeTOG : public ColType {
  public:
    ColTypeTOG(int column, std::string label, bool checked)
        : ColType(column, COLTYPE_TOG), m_checked(checked), m_label(std::move(label)) {}
    bool m_checked;
    std::string m_label;
};

class ColTypeCBX : public ColType {
  public:
    // Options may be absent (null): the list is then empty.
    ColTypeCBX(int column, const std::vector<std::string> *options, bool listOnly, bool openOnArrow)
        : ColType(column, COLTYPE_CBX), m_options(options ? *options : std::vector<std::string>()),
          m_listOnly(listOnly), m_openOnArrow(openOnArrow) {}
    std::vector<std::string> m_options;
    bool m_listOnly;
    bool m_openOnArrow;
};

class ColTypeTIM : public ColType {
  public:
    // An initial text of "^" stands for the date and time a cell is made.
    ColTypeTIM(int column, std::string initialText, bool button, bool editorMode)
        : ColType(column, COLTYPE_TIM), m_initialText(std::move(initialText)), m_button(button),
          m_editorMode(editorMode) {}
    std::string m_initialText;
    std::string m_format1;
    std::string m_format2;
    bool m_button;
    bool m_editorMode;
};

class ColTypeCOL : public ColType {
  public:
    ColTypeCOL(int column, GridColour colour) : ColType(column, COLTYPE_COL), m_colour(colour) {}
    GridColour m_colour;
};

class ColTypeINT : public ColType {
  public:
    explicit ColTypeINT(int column) : ColType(column, COLTYPE_INT) {}
};

class ColTypeFLT : public ColType {
  public:
    ColTypeFLT(int column, int precision, bool singlePrecision, int decimals)
        : ColType(column, COLTYPE_FLT), m_precision(precision), m_decimals(decimals),
          m_singlePrecision(singlePrecision) {}
    int m_precision;
    int m_decimals;
    bool m_singlePrecision;
};

class ColTypeCOLR : public ColType {
  public:
    explicit ColTypeCOLR(int column) : ColType(column, COLTYPE_COLR) {}
};

class ColTypePAT : public ColType {
  public:
    ColTypePAT(int column, int colour, int pattern)
        : ColType(column, COLTYPE_PAT), m_colour(colour), m_pattern(pattern) {}
    int m_colour;
    int m_pattern;
};

class ColTypeSYM : public ColType {
  public:
    ColTypeSYM(int column, int colour, int symbol, int size)
        : ColType(column, COLTYPE_SYM), m_colour(colour), m_symbol(symbol), m_size(size) {}
    int m_colour;
    int m_symbol;
    int m_size;
};

class ColTypeLIN : public ColType {
  public:
    ColTypeLIN(int column, int colour, int style, int width)
        : ColType(column, COLTYPE_LIN), m_colour(colour), m_style(style), m_width(width) {}
    int m_colour;
    int m_style;
    int m_width;
};

class ColTypePNT : public ColType {
  public:
    ColTypePNT(int column, int colour, int size)
        : ColType(column, COLTYPE_PNT), m_colour(colour), m_size(size) {}
    int m_colour;
    int m_size;
};

class ColTypeFONT : public ColType {
  public:
    using FontDescription = std::array<std::uint8_t, 64>;
    ColTypeFONT(int column, int textColour, const FontDescription &font, std::uint8_t flag1,
                std::uint8_t flag2, std::uint8_t flag3, int value, std::uint8_t flag,
                int opaqueBackground, int backColour)
        : ColType(column, COLTYPE_FONT), m_textColour(textColour), m_font(font), m_flag1(flag1),
          m_flag2(flag2), m_flag3(flag3), m_value(value), m_flag(flag),
          m_opaqueBackground(opaqueBackground), m_backColour(backColour) {}
    int m_textColour;
    FontDescription m_font;
    std::uint8_t m_flag1;
    std::uint8_t m_flag2;
    std::uint8_t m_flag3;
    int m_value;
    std::uint8_t m_flag;
    int m_opaqueBackground;
    int m_backColour;
};

class ColTypeFXY : public ColType {
  public:
    // Curve names may be absent (null): the list is then empty.
    ColTypeFXY(int column, const std::vector<std::string> *curveNames, std::string text)
        : ColType(column, COLTYPE_FXY),
          m_curveNames(curveNames ? *curveNames : std::vector<std::string>()),
          m_text(std::move(text)) {}
    void SetIntegerValues() { m_integerValues = true; }
    bool IsIntegerValues() const { return m_integerValues; }
    std::vector<std::string> m_curveNames;
    std::string m_text;

  private:
    bool m_integerValues = false;
};

class ColTypeTextAndButton : public ColType {
  public:
    ColTypeTextAndButton(int column, std::string text)
        : ColType(column, COLTYPE_TEXT_AND_BUTTON), m_text(std::move(text)) {}
    std::string m_text;
};

} // namespace zyl
