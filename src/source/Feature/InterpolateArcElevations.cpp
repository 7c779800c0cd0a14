#include "source/Feature/InterpolateArcElevations.h"

#include "shared/feature/fline.h"
#include "zylng/geometry/geoms.h"

void feInterpolateArcElevations(const std::vector<farcrec *> &a_arcs) {
    for (const farcrec *arc : a_arcs) {
        std::vector<fpointrec *> points;
        arc->GetFpoints(points, nullptr);
        if (points.size() <= 2)
            continue;
        double length = 0.0;
        for (std::size_t i = 1; i < points.size(); ++i)
            length += gmXyDistance(points[i - 1]->Loc(), points[i]->Loc());
        if (length == 0.0)
            continue;
        const double z0 = points.front()->Loc().z;
        const double z1 = points.back()->Loc().z;
        double along = 0.0;
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            along += gmXyDistance(points[i - 1]->Loc(), points[i]->Loc());
            points[i]->Loc().z = z0 + along / length * (z1 - z0);
        }
    }
}
