#include "shared/xsection/xsAreaPropertyMaterials.h"

std::map<int, xsAreaPropertyMaterial> &xsAreaPropertyMaterials() {
    static std::map<int, xsAreaPropertyMaterial> materials;
    return materials;
}

const xsAreaPropertyMaterial *xsFindAreaPropertyMaterial(int zoneId) {
    const auto found = xsAreaPropertyMaterials().find(zoneId);
    return found == xsAreaPropertyMaterials().end() ? nullptr : &found->second;
}
