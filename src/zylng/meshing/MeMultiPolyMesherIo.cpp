#include "zylng/meshing/MeMultiPolyMesherIo.h"

#include <cstdint>
#include <fstream>

namespace zyl {
namespace {

// Appends up to a_stream's count of points; false when a number is missing.
// The count drives no allocation: a file may claim more than it holds.
bool meReadPolygonPoints(std::istream &a_stream, std::vector<Pt3d> &a_points) {
    uint64_t count = 0;
    if (!(a_stream >> count))
        return false;
    for (uint64_t i = 0; i < count; ++i) {
        double x = 0.0, y = 0.0;
        if (!(a_stream >> x >> y))
            return false;
        a_points.emplace_back(x, y, 0.0);
    }
    return true;
}

} // namespace

void meReadPolygons(const std::string &a_fileName, std::vector<std::vector<Pt3d>> &a_outer,
                    std::vector<std::vector<std::vector<Pt3d>>> &a_inner) {
    a_outer.clear();
    a_inner.clear();
    std::ifstream file(a_fileName);
    if (!file)
        return;
    std::string word;
    while (file.good() && file >> word) {
        const bool outside = word == "OUTSIDE";
        const bool inside = word == "INSIDE";
        if (word == "BEGIN_POLYGON" || ((outside || inside) && a_outer.empty())) {
            a_outer.emplace_back();
            a_inner.emplace_back();
        }
        bool read = true;
        if (outside) {
            read = meReadPolygonPoints(file, a_outer.back());
        } else if (inside) {
            a_inner.back().emplace_back();
            read = meReadPolygonPoints(file, a_inner.back().back());
        }
        if (!read)
            return;
    }
}

} // namespace zyl
