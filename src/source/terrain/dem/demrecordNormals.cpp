#include "source/terrain/dem/demrecord.h"

#include "shared/general/gnProgressBar.h"
#include "source/display/grNormalCode.h"

#include <cmath>

namespace zyl::dem {

namespace {

// The unit normal of the triangle turned to point down (z <= 0), packed.
int DownwardNormalCode(const Pt3d &a_p0, const Pt3d &a_p1, const Pt3d &a_p2) {
    const Pt3d u = a_p1 - a_p0, v = a_p2 - a_p0;
    Pt3d n(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
    n = n / std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    return grNormalToCode(n.z > 0 ? n * -1.0 : n);
}

} // namespace

void demrecord::ComputeNormals() {
    if (numCols == 0)
        return;
    normals = DemColumns<std::int32_t>(numCols, numRows);
    for (std::int32_t &code : normals.Values())
        code = -1;
    const auto active = [this](std::int32_t c, std::int32_t r) {
        return c >= 0 && r >= 0 && c < numCols && r < numRows && cells[c][r].IsActive();
    };
    const auto point = [this](std::int32_t c, std::int32_t r) {
        return Pt3d(xMin + c * dx, yMin + r * dy, cells[c][r].elevation);
    };
    gnProgressBar progress;
    progress.Begin("Computing DEM normals...", 0.01, 0, 1);
    for (std::int32_t c = 0; c < numCols; ++c) {
        progress.Update(double(c) / numCols);
        for (std::int32_t r = 0; r < numRows; ++r) {
            if (!cells[c][r].IsActive())
                continue;
            const Pt3d p = point(c, r);
            const bool up = active(c, r + 1), down = active(c, r - 1);
            int codes[4];
            int count = 0;
            if (active(c + 1, r)) {
                if (up)
                    codes[count++] = DownwardNormalCode(p, point(c, r + 1), point(c + 1, r));
                if (down)
                    codes[count++] = DownwardNormalCode(p, point(c + 1, r), point(c, r - 1));
            }
            if (active(c - 1, r)) {
                if (up)
                    codes[count++] = DownwardNormalCode(p, point(c - 1, r), point(c, r + 1));
                if (down)
                    codes[count++] = DownwardNormalCode(p, point(c, r - 1), point(c - 1, r));
            }
            if (count > 0)
                normals[c][r] = grAverageNormalCodes(codes, count);
        }
    }
    progress.End();
}

} // namespace zyl::dem
