#pragma once

#include "Shared1/mfc/pptooltip/PPColorMath.h"

#include <cstdint>
#include <string>

namespace zyl {

// The HTML drawer's current style; every opening tag pushes a copy and its
// closing tag restores it. The member values are those of a reset.
struct PPHtmlStyle {
    std::string tagName; // class name of the tag that pushed this record
    int fontHeight = 16;
    int fontWeight = 400;
    int italic = 0;
    int underline = 0;
    int strikeout = 0;
    int overline = 0;
    std::string fontFace = "Verdana";
    std::uint32_t textColor = PPRgb(0, 0, 0);
    std::uint32_t backColor = PPRgb(255, 255, 255);
    std::uint32_t borderLight = PPRgb(0, 0, 0);
    std::uint32_t borderDark = PPRgb(0, 0, 0);
    std::uint32_t backMidColor = PPRgb(255, 255, 255);
    std::uint32_t backEndColor = PPRgb(255, 255, 255);
    int backMode = 1; // 1 transparent, 2 opaque
    int backEffect = -1;
    std::string backImage;
    int hAlign = 0;      // left, centre, right, justify
    int vAlign = 3;      // top, middle, bottom, baseline
    int borderStyle = 0; // none, solid, dashed, dotted, 6 double
    int borderWidth = 0;
    int width = 0;
    int height = 0;
    int textTransform = 0; // none, upper, lower, capitalise
    int cellPadding = 2;
    int cellSpacing = 0;
    int linkKind = 0; // none, 1 target to open, 2 message text
    std::string linkText;
};

} // namespace zyl
