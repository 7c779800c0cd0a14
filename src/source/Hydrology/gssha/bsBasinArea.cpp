#include "source/Hydrology/gssha/bsBasinArea.h"

#include "source/Hydrology/HydroTree.h"

#include <array>

namespace {

constexpr int kBsLastModelKind = 10;

std::array<double, kBsLastModelKind + 1> &BsModelAreaFactors() {
    static std::array<double, kBsLastModelKind + 1> factors = [] {
        std::array<double, kBsLastModelKind + 1> ones{};
        ones.fill(1.0);
        return ones;
    }();
    return factors;
}

bool BsIsModelKind(int a_modelKind) { return a_modelKind >= 0 && a_modelKind <= kBsLastModelKind; }

} // namespace

double bsGetBasinArea(const DrainageUnit &a_basin, int a_modelKind) {
    if (!BsIsModelKind(a_modelKind))
        return a_basin.area;
    return a_basin.area * BsModelAreaFactors()[static_cast<std::size_t>(a_modelKind)];
}

void bsSetModelAreaFactor(int a_modelKind, double a_factor) {
    if (BsIsModelKind(a_modelKind))
        BsModelAreaFactors()[static_cast<std::size_t>(a_modelKind)] = a_factor;
}
