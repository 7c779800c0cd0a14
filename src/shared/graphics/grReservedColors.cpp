#include "shared/graphics/grReservedColors.h"

#include <array>
#include <cstdlib>

using zyl::Color4;

namespace {

constexpr std::array<Color4, grReservedColorCount> RESERVED_COLOURS{{
    {255, 255, 255, 0}, {0, 0, 0, 0},       {255, 255, 102, 0}, {255, 204, 0, 0},
    {255, 102, 0, 0},   {153, 102, 0, 0},   {255, 0, 0, 0},     {153, 51, 51, 0},
    {255, 153, 255, 0}, {255, 0, 204, 0},   {153, 0, 255, 0},   {0, 204, 255, 0},
    {0, 0, 255, 0},     {102, 153, 153, 0}, {51, 51, 153, 0},   {0, 255, 51, 0},
    {51, 153, 51, 0},   {192, 192, 192, 0}, {128, 128, 128, 0}, {102, 102, 102, 0},
}};

bool IsReservedColorIndex(int index) { return index >= 0 && index < grReservedColorCount; }

} // namespace

int grGetReservedColor(int index, Color4 &colour) {
    if (!IsReservedColorIndex(index))
        return 1;
    colour = RESERVED_COLOURS[index];
    return 0;
}

Color4 grReservedColorRGB(int index) {
    return IsReservedColorIndex(index) ? RESERVED_COLOURS[index] : Color4{};
}

void grGetReservedColorRgb(int index, Color4 &colour) {
    const Color4 reserved = grReservedColorRGB(index);
    colour.r = reserved.r;
    colour.g = reserved.g;
    colour.b = reserved.b;
}

int grNearestReservedColor(const Color4 &colour) {
    int best = 0;
    int bestDistance = 0;
    for (int i = 0; i < grReservedColorCount; ++i) {
        const Color4 &reserved = RESERVED_COLOURS[i];
        const int distance = std::abs(colour.r - reserved.r) + std::abs(colour.g - reserved.g) +
                             std::abs(colour.b - reserved.b);
        if (i == 0 || distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}
