#pragma once

#include "Shared1/fonts/Color4.h"
#include "source/display/dpScreenLabel.h"

#include <vector>

// Draws placed labels in the current font and colour; the caller has
// switched to the screen overlay. The colour argument, when given, is the
// text renderer's.
void dpDrawScreenLabel(const dpScreenLabel &label, const zyl::Color4 *colour);
void dpDrawScreenLabels(const std::vector<dpScreenLabel> &labels,
                        const zyl::Color4 *colour = nullptr);
