#pragma once

#include "Shared1/fonts/Color4.h"
#include "Shared1/fonts/Font.h"

#include <memory>

namespace zyl {

// Kinds of display attribute.
enum DisplayAttributeType : int {
    POINT_ATT = 0,
    LINE_ATT = 1,
    COLOR_ATT = 2,
    TEXT_ATT = 3,
    SYMBOL_ATT = 4,
    FILL_ATT = 5
};

// How one kind of object is drawn: whether at all, its colour, and the
// settings of its kind. Records are copied by kind: only the values the
// kind uses travel, and a text attribute shares its font with its source.
struct displayattribute {
    displayattribute();
    displayattribute(const displayattribute &other) = default;
    displayattribute &operator=(const displayattribute &other);

    bool on = true;
    Color4 color;
    int type = LINE_ATT;
    std::shared_ptr<Font> m_font;
    // One storage for all kinds: the first ints (radius, width, spacing) and
    // the second ints (line style, fill) coincide.
    union Values {
        struct {
            int radius;
        } point;
        struct {
            int width;
            int style;
        } line;
        struct {
            int spacing;
            int fill;
            bool autoformat;
            bool scientific;
            int precision;
        } text;
        struct {
            int first;
            int second;
            int third;
        } kind4;
        // The symbol kind's view of kind4: its second int is copied but
        // read by no drawing.
        struct {
            int symbolid;
            int unused;
            int size;
        } symbol;
        struct {
            int first;
        } kind5;
    } u{};
};

} // namespace zyl
