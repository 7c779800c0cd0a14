#pragma once

#include "Shared1/latlon/NodeCoordSys.h"
#include "Shared1/latlon/Transformers.h"

#include <cstddef>
#include <vector>

// The copies a holder makes between its object's points and lists of
// coordinates. a_forEach(visit) calls visit(x, y, z) with references to the
// coordinates of every point, in the holder's point order.
namespace zyl::latlon {

template <class ForEach>
std::vector<Pt3d> GatherPointCoords(ForEach a_forEach, std::size_t a_expectedCount) {
    std::vector<Pt3d> coords;
    coords.reserve(a_expectedCount);
    a_forEach([&](double &a_x, double &a_y, double &a_z) { coords.emplace_back(a_x, a_y, a_z); });
    return coords;
}

// Points beyond the list keep their coordinates; surplus entries are ignored.
template <class ForEach>
void WritePointCoords(ForEach a_forEach, const std::vector<Pt3d> &a_coords) {
    std::size_t i = 0;
    a_forEach([&](double &a_x, double &a_y, double &a_z) {
        if (i < a_coords.size()) {
            a_x = a_coords[i].x;
            a_y = a_coords[i].y;
            a_z = a_coords[i].z;
        }
        ++i;
    });
}

template <class ForEach>
void SaveNativePointCoords(NodeCoordSys &a_holder, ForEach a_forEach, std::size_t a_expectedCount) {
    a_holder.SetSavedCoords(GatherPointCoords(a_forEach, a_expectedCount));
}

template <class ForEach> void RestoreNativePointCoords(NodeCoordSys &a_holder, ForEach a_forEach) {
    if (!a_holder.HasSavedCoords())
        return;
    std::vector<Pt3d> saved;
    a_holder.GetSavedCoords(saved);
    WritePointCoords(a_forEach, saved);
}

// The points change only when the whole list went through: a transform that
// throws leaves them as they were.
template <class ForEach>
void TransformPointCoords(transformer::Points &a_transform, ForEach a_forEach,
                          std::size_t a_expectedCount) {
    std::vector<Pt3d> coords = GatherPointCoords(a_forEach, a_expectedCount);
    a_transform.Transform(coords);
    WritePointCoords(a_forEach, coords);
}

} // namespace zyl::latlon
