#include "source/Main/vwEnterPolygon.h"

#include <utility>

namespace {
vwPolygonEntry &PolygonEntry() {
    static vwPolygonEntry entry;
    return entry;
}
} // namespace

void vwSetPolygonEntry(vwPolygonEntry a_entry) { PolygonEntry() = std::move(a_entry); }

bool vwEnterPolygon(std::vector<Pt2i> &a_points) {
    const auto &entry = PolygonEntry();
    return entry && entry(a_points);
}
