#include "source/terrain/pick/vwPickBox.h"

#include "shared/view/vwViewTransform.h"

#include <cmath>

vwPickBox vwMakePickBox(int a_pixelX, int a_pixelY, int a_size) {
    return {vwScreenToWorldX(a_pixelX), vwScreenToWorldY(a_pixelY),
            std::abs(a_size / vwGetScaleX()), std::abs(a_size / vwGetScaleY())};
}
