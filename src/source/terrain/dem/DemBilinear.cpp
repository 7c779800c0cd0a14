#include "source/terrain/dem/DemBilinear.h"

namespace zyl::dem {

std::optional<double> BilinearFromCorners(DemCorners a_corners, double a_u, double a_t) {
    const DemCorners read = a_corners;
    double z00 = read.z00.value, z10 = read.z10.value, z01 = read.z01.value, z11 = read.z11.value;
    if (read.z00.present && !read.z10.present) {
        z10 = z00;
    } else if (!read.z00.present && read.z10.present) {
        z00 = z10;
    } else if (!read.z00.present && !read.z10.present) {
        if (!read.z01.present && !read.z11.present)
            return std::nullopt;
        z00 = read.z01.present ? read.z01.value : read.z11.value;
        z10 = read.z11.present ? read.z11.value : read.z01.value;
    }
    if (read.z01.present && !read.z11.present) {
        z11 = z01;
    } else if (!read.z01.present && read.z11.present) {
        z01 = z11;
    } else if (!read.z01.present && !read.z11.present) {
        z01 = read.z00.present ? read.z00.value : z10;
        z11 = read.z10.present ? read.z10.value : z00;
    }
    return ((1 - a_u) * z00 + a_u * z10) * (1 - a_t) + ((1 - a_u) * z01 + a_u * z11) * a_t;
}

} // namespace zyl::dem
