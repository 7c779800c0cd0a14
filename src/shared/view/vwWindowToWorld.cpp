#include "shared/view/vwWindowToWorld.h"

#include <utility>

namespace {
vwWindowToWorldConverter &WindowToWorldConverter() {
    static vwWindowToWorldConverter converter;
    return converter;
}
} // namespace

void vwSetWindowToWorldConverter(vwWindowToWorldConverter a_converter) {
    WindowToWorldConverter() = std::move(a_converter);
}

bool vwIsPointHidden(const Pt2i &a_window, Pt3d &a_world) {
    const auto &converter = WindowToWorldConverter();
    return !converter || !converter(a_window, a_world);
}

std::vector<Pt3d> vwWindowPointsToWorld(const std::vector<Pt2i> &a_window) {
    std::vector<Pt3d> world;
    for (const auto &point : a_window) {
        Pt3d location;
        if (!vwIsPointHidden(point, location))
            world.push_back(location);
    }
    return world;
}
