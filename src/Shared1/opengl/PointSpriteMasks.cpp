#include "Shared1/opengl/PointSpriteMasks.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace zyl::opengl {

namespace {

SpriteMask MaskFromRows(const std::vector<std::string> &rows) {
    SpriteMask mask;
    mask.size = static_cast<int>(rows.size());
    for (const std::string &row : rows)
        for (char c : row)
            mask.values.push_back(c == '#' ? 1 : c == 'o' ? 2 : 0);
    return mask;
}

// A 32 x 32 mask from the value of each pixel; the symbol's centre is at
// (15.5, 15.5) in pixel units.
SpriteMask LargeMaskFrom(const std::function<std::uint8_t(double x, double y)> &valueAt) {
    SpriteMask mask;
    mask.size = 32;
    for (int row = 0; row < 32; ++row)
        for (int column = 0; column < 32; ++column)
            mask.values.push_back(valueAt(column, row));
    return mask;
}

double SpriteDistance(double x, double y, double cx, double cy) {
    return std::hypot(x - cx, y - cy);
}

// Whether (x, y) lies inside the polygon of the given corners.
bool InsideSpritePolygon(double x, double y, const std::vector<std::array<double, 2>> &corners) {
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const auto &a = corners[i], &b = corners[j];
        if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])
            inside = !inside;
    }
    return inside;
}

std::uint8_t SquareValue(double x, double y) { return x < 3 || x > 28 || y < 3 || y > 28 ? 1 : 2; }

std::uint8_t CircleValue(double x, double y) {
    const double d = SpriteDistance(x, y, 15.5, 15.5);
    return d > 16 ? 0 : d > 12 ? 1 : 2;
}

std::uint8_t TriangleValue(double x, double y) {
    // Apex two pixels wide at the top, base across the whole width.
    const double halfWidth = 1 + y * 15 / 31;
    const double offCentre = std::fabs(x + 0.5 - 16);
    if (offCentre > halfWidth)
        return 0;
    return y >= 28 || halfWidth - offCentre < 5 ? 1 : 2;
}

std::uint8_t DiamondValue(double x, double y) {
    const double d = std::fabs(x + 0.5 - 16) + std::fabs(y + 0.5 - 16);
    return d > 16 ? 0 : d > 16 - 3 * std::sqrt(2.0) ? 1 : 2;
}

std::uint8_t PlusValue(double x, double y) {
    return (x >= 14 && x <= 17) || (y >= 14 && y <= 17) ? 1 : 0;
}

std::uint8_t CrossValue(double x, double y) {
    return std::fabs(x - y) <= 2 || std::fabs(x + y - 31) <= 2 ? 1 : 0;
}

std::uint8_t QuarteredCircleValue(double x, double y) {
    const double d = SpriteDistance(x, y, 15.5, 15.5);
    if (d > 16)
        return 0;
    const bool solidQuarter = (x >= 16 && y < 16) || (x < 16 && y >= 16);
    return d > 12.5 || solidQuarter ? 1 : 0;
}

std::uint8_t WaterLevelValue(double x, double y) {
    if (y <= 18) {
        // A hollow triangle pointing down, its top edge three rows high.
        const double halfWidth = 16 * (19 - y) / 19;
        const double offCentre = std::fabs(x + 0.5 - 16);
        if (offCentre > halfWidth)
            return 0;
        return y <= 2 || halfWidth - offCentre < 4 ? 1 : 0;
    }
    if (y >= 22 && y <= 25)
        return 1;
    if (y >= 28)
        return x >= 10 && x <= 22 ? 1 : 0;
    return 0;
}

std::uint8_t GaugeValue(double x, double y) {
    if (x < 10 || x > 22)
        return 0;
    if (x <= 11 || x >= 21 || y <= 1 || y >= 30)
        return 1;
    static constexpr int tickRows[] = {4, 8, 12, 16, 20, 24};
    static constexpr int tickLengths[] = {9, 6, 13, 6, 9, 6};
    for (int i = 0; i < 6; ++i)
        if ((y == tickRows[i] || y == tickRows[i] + 1) && x < 10 + tickLengths[i])
            return 1;
    return 0;
}

std::uint8_t FlowerValue(double x, double y) {
    const double pi = std::acos(-1.0);
    for (int petal = 0; petal < 5; ++petal) {
        const double angle = pi / 2 + petal * 2 * pi / 5;
        if (SpriteDistance(x, y, 15.5 + 8 * std::cos(angle), 16.25 - 8 * std::sin(angle)) <= 8.5)
            return 1;
    }
    return 0;
}

std::uint8_t StarValue(double x, double y) {
    static const std::vector<std::array<double, 2>> corners = [] {
        const double pi = std::acos(-1.0);
        // The tips stand a little beyond the square so that they show as pixels.
        const double top = -0.6, bottom = 32.5;
        const double outer = (bottom - top) / (1 + std::cos(pi / 5)), centreY = top + outer;
        std::vector<std::array<double, 2>> points;
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 == 0 ? outer : outer * 0.382;
            const double angle = pi / 2 + i * pi / 5;
            points.push_back({15.5 + radius * std::cos(angle), centreY - radius * std::sin(angle)});
        }
        return points;
    }();
    return InsideSpritePolygon(x, y, corners) ? 1 : 0;
}

std::uint8_t SmileyValue(double x, double y) {
    for (double eyeX : {10.0, 21.0}) {
        const double dx = (x - eyeX) / 2.5, dy = (y - 6.5) / 6.5;
        if (dx * dx + dy * dy <= 1)
            return 1;
    }
    const double d = SpriteDistance(x, y, 15.5, 17);
    return y >= 17 && d >= 11.5 && d <= 14.5 ? 1 : 0;
}

std::uint8_t SkullValue(double x, double y) {
    // Crossed bones below the skull.
    const double slope = 10.0 / 31.0;
    if (std::fabs(y - (19 + slope * x)) <= 1.2 || std::fabs(y - (29 - slope * x)) <= 1.2)
        return 1;
    if (SpriteDistance(x, y, 11.5, 10) <= 2.5 || SpriteDistance(x, y, 19.5, 10) <= 2.5)
        return 0;
    if (SpriteDistance(x, y, 15.5, 10) <= 9.2)
        return 1;
    return x >= 10 && x <= 21 && y >= 17 && y <= 21 ? 1 : 0;
}

std::array<SpriteMask, POINT_SPRITE_KIND_COUNT> BuildSmallMasks() {
    const std::vector<std::string> square = {"########", "########", "##oooo##", "##oooo##",
                                             "##oooo##", "##oooo##", "########", "########"};
    const std::vector<std::string> circle = {"...##...", ".######.", ".##oo##.", "##oooo##",
                                             "##oooo##", ".##oo##.", ".######.", "...##..."};
    const std::vector<std::string> triangle = {"...##...", "...##...", "..####..", "..####..",
                                               ".##oo##.", ".##oo##.", "########", "########"};
    const std::vector<std::string> diamond = {"...##...", "..####..", ".##oo##.", "##oooo##",
                                              "##oooo##", ".##oo##.", "..####..", "...##..."};
    return {
        MaskFromRows(square),
        MaskFromRows(square),
        MaskFromRows(circle),
        MaskFromRows(circle),
        MaskFromRows(triangle),
        MaskFromRows(triangle),
        MaskFromRows(diamond),
        MaskFromRows(diamond),
        MaskFromRows({"...##...", "...##...", "...##...", "########", "########", "...##...",
                      "...##...", "...##..."}),
        MaskFromRows({"##....##", ".##..##.", "..####..", "...##...", "...##...", "..####..",
                      ".##..##.", "##....##"}),
        MaskFromRows({"...##...", ".######.", ".##.###.", "##..####", "####..##", ".###.##.",
                      ".######.", "...##..."}),
        MaskFromRows({".####...", ".#####..", ".##..##.", ".##..##.", ".##..##.", ".##..##.",
                      ".#####..", ".####..."}),
        MaskFromRows({"##....##", "##....##", "########", "########", "##....##", "##....##",
                      "########", "########"}),
        MaskFromRows({".#######", ".#######", "....##..", "....##..", "....##..", "##..##..",
                      "######..", "######.."}),
        MaskFromRows({".##...##", ".##..##.", ".##.##..", ".####...", ".####...", ".##.##..",
                      ".##..##.", ".##...##"}),
        MaskFromRows({"###o.###", "########", "##.##.##", "##.##.##", "##....##", "##....##",
                      "##....##", "##....##"}),
        MaskFromRows({"##....##", "##....##", "##....##", "########", "########", "##....##",
                      "##....##", "##....##"}),
    };
}

} // namespace

const SpriteMask &SmallSpriteMask(int kind) {
    static const std::array<SpriteMask, POINT_SPRITE_KIND_COUNT> masks = BuildSmallMasks();
    return masks[kind];
}

const SpriteMask &LargeSpriteMask(int kind) {
    static const std::array<SpriteMask, POINT_SPRITE_KIND_COUNT> masks = {
        SpriteMask{},
        LargeMaskFrom(SquareValue),
        LargeMaskFrom(CircleValue),
        LargeMaskFrom(CircleValue),
        LargeMaskFrom(TriangleValue),
        LargeMaskFrom(TriangleValue),
        LargeMaskFrom(DiamondValue),
        LargeMaskFrom(DiamondValue),
        LargeMaskFrom(PlusValue),
        LargeMaskFrom(CrossValue),
        LargeMaskFrom(QuarteredCircleValue),
        LargeMaskFrom(WaterLevelValue),
        LargeMaskFrom(GaugeValue),
        LargeMaskFrom(FlowerValue),
        LargeMaskFrom(StarValue),
        LargeMaskFrom(SmileyValue),
        LargeMaskFrom(SkullValue),
    };
    return masks[kind];
}

const SpriteMask &QuarteredCircleSwatchMask() {
    static const SpriteMask mask = MaskFromRows(
        {"................", "................", ".....######.....", "....##..####....",
         "...#....#####...", "..##....######..", "..#.....######..", "..#.....######..",
         "..######.....#..", "..######.....#..", "..######....##..", "...#####...##...",
         "....####..##....", ".....######.....", "................", "................"});
    return mask;
}

bool IsOutlineSpriteKind(int kind) {
    return kind == PT_SQUARE_OUTLINE || kind == PT_CIRCLE_OUTLINE || kind == PT_TRIANGLE_OUTLINE ||
           kind == PT_DIAMOND_OUTLINE;
}

} // namespace zyl::opengl
