#pragma once

#include "Shared1/fonts/Color4.h"
#include "shared/graphics/grReservedColors.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The pen's drawing colour and the 20 reserved colours. Packed colours are
// Windows colour values, 0x00BBGGRR. Setting a colour needs a current device
// with a context and does nothing otherwise; it never ends the open batch.

void grSetColorRGB(const zyl::Color4 &colour);
void grSetColorIndex(std::uint32_t colorRef);
// An index outside 0 to 19 draws in black.
void grSetReservedColor(int index);
// The last colour set, fourth byte 0.
void grGetColorRGB(zyl::Color4 &colour);

std::uint32_t grReservedColorRef(int index);
// The nearest reserved colour; a tie goes to the lower index.
int RGBtoReservedIndex(const zyl::Color4 &colour);

// The system colours 6 (window frame), 15 (button face), 16 (button shadow)
// and 20 (button highlight); true on failure, writing nothing.
bool grGetSystemColor(zyl::Color4 &colour, int which);
// The colour with the pen's current alpha as fourth byte.
void grColorWithAlpha(zyl::Color4 &out, const zyl::Color4 &in);
void grCopyColor(zyl::Color4 *target, const zyl::Color4 &colour);
// The component-wise mean, rounded toward zero; 0 for none.
std::uint32_t grAverageColor(const std::vector<std::uint32_t> &colorRefs);
// Lets the user pick a colour starting from the given one; 1 when the choice
// differs in red, green or blue (written, fourth byte kept), 0 otherwise.
int grChooseColor(zyl::Color4 &colour);

// Needs a current device.
std::uint32_t grGetBackgroundColor();
// Colours the main graphics window's device, if there is one.
void grSetBackgroundColor(std::uint32_t colorRef);
void grSetBackgroundReservedColor(int index);

// The window layer answers the colour dialog and the system colours; without
// it the dialog is cancelled and system colours fail.
struct grColorWindowServices {
    std::function<std::optional<zyl::Color4>(const zyl::Color4 &initial)> chooseColor;
    std::function<std::optional<zyl::Color4>(int which)> systemColor;
};
void grSetColorWindowServices(grColorWindowServices services);
