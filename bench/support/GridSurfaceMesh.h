#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace yvd_bench {

// A generated terrain of about `triangles` triangles: a square grid of
// vertices with a rolling height, each cell split into two triangles.
struct GridSurfaceMesh {
    explicit GridSurfaceMesh(std::size_t triangles) {
        side = static_cast<std::uint32_t>(std::sqrt(triangles / 2.0)) + 1;
        for (std::uint32_t row = 0; row < side; ++row)
            for (std::uint32_t column = 0; column < side; ++column) {
                const double x = column, y = row;
                points.push_back({x, y, 10 * std::sin(x / 37.0) * std::cos(y / 23.0)});
            }
        for (std::uint32_t row = 0; row + 1 < side; ++row)
            for (std::uint32_t column = 0; column + 1 < side; ++column) {
                const std::uint32_t a = row * side + column, b = a + 1, c = a + side, d = c + 1;
                cells.push_back({a, b, d});
                cells.push_back({a, d, c});
            }
    }

    struct Point {
        double x, y, z;
    };
    struct Cell {
        std::uint32_t a, b, c;
    };
    std::uint32_t side = 0;
    std::vector<Point> points;
    std::vector<Cell> cells;
};

} // namespace yvd_bench
