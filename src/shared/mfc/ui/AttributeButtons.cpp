#include "shared/mfc/ui/AttributeButtons.h"

#include "Shared1/opengl/PointSprites.h"

#include <algorithm>

namespace zyl {

namespace {

int ClampToPointSizeRange(int size) {
    const opengl::PointSize &range = opengl::PointSize::Instance();
    return std::min(std::max(size, static_cast<int>(range.GetMin())),
                    static_cast<int>(range.GetMax()));
}

} // namespace

void CColorButtonLine::SetWidth(int width) {
    if (width >= 1 && width <= 100)
        m_width = width;
}

void CColorButtonPoint::SetRadius(int radius) { m_radius = ClampToPointSizeRange(radius); }

void CColorButtonSymbol::SetSize(int size) { m_size = ClampToPointSizeRange(size); }

} // namespace zyl
