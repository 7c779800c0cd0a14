#include "source/terrain/grid2d/fdcellpolyset.h"

#include <utility>

void fdClearCellPolys(fdcellpolyset &set) {
    if (!set.built)
        return;
    set.fan.clear();
    set.aboveRange.clear();
    set.belowRange.clear();
}

void fdAppendCellPoly(std::vector<std::shared_ptr<drawpolyrecord>> &list,
                      std::shared_ptr<drawpolyrecord> polygon) {
    list.push_back(std::move(polygon));
}

void fdFlattenCellPolys(fdcellpolyset &set, double elevation) {
    for (auto *list : {&set.fan, &set.aboveRange, &set.belowRange})
        for (const auto &polygon : *list) {
            for (auto &point : polygon->points)
                point[2] = elevation;
            for (Pt3d &normal : polygon->normals)
                normal = Pt3d(0, 0, 1);
        }
}

void fdSplitCellAbove(fdcellpolyset &set, double level) {
    if (!set.built)
        return;
    for (const auto &polygon : set.fan)
        if (auto part = dpSplitPolyAbove(*polygon, level))
            fdAppendCellPoly(set.aboveRange, std::move(part));
}

void fdSplitCellBelow(fdcellpolyset &set, double level) {
    if (!set.built)
        return;
    for (const auto &polygon : set.fan)
        if (auto part = dpSplitPolyBelow(*polygon, level))
            fdAppendCellPoly(set.belowRange, std::move(part));
}
