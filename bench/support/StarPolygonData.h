#pragma once

#include "support/BenchSize.h"
#include "zylng/geometry/Pt.h"

#include <cmath>
#include <vector>

namespace yvd_bench {

// The polygon benchmarks' case: a wobbly 53-vertex outer ring with a
// 20-vertex hole, queried at the points of a 600 × 400 grid.
struct StarPolygonData {
    std::vector<Pt3d> outer;
    std::vector<Pt3d> hole;
    std::vector<Pt3d> grid;
};

inline std::vector<Pt3d> Star(int a_count, double a_cx, double a_cy, double a_radius,
                              double a_wobble) {
    std::vector<Pt3d> ring;
    for (int i = 0; i < a_count; ++i) {
        const double angle = 2.0 * M_PI * i / a_count;
        const double r = a_radius * (1.0 + a_wobble * std::sin(7.0 * angle));
        ring.emplace_back(a_cx + 1.4 * r * std::cos(angle), a_cy + r * std::sin(angle), 0.0);
    }
    return ring;
}

inline const StarPolygonData &GeneratedStarPolygon() {
    static const StarPolygonData data = [] {
        StarPolygonData d;
        d.outer = Star(53, 30.0123, 20.0371, 16.0, 0.15);
        d.hole = Star(20, 27.0457, 21.0219, 5.0, 0.1);
        // The smoke pass takes an even sample of the grid.
        const size_t stride = 600 * 400 / BenchSize(600 * 400);
        for (size_t i = 0; i < 600 * 400; i += stride)
            d.grid.emplace_back(static_cast<double>(i % 600) * 0.1,
                                static_cast<double>(i / 600) * 0.1, 0.0);
        return d;
    }();
    return data;
}

} // namespace yvd_bench
