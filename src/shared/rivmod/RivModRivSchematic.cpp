#include "shared/rivmod/RivModRivSchematic.h"

#include "Shared1/util/EGuidManager.h"
#include "Shared1/util/GuidText.h"
#include "shared/feature/coveragerec.h"

namespace {

RivModRivSchematic::EHydraulicSchematic *&ActiveSchematicSlot() {
    static RivModRivSchematic::EHydraulicSchematic *active = nullptr;
    return active;
}

} // namespace

std::vector<std::shared_ptr<RivModRivSchematic::EHydraulicSchematic>> &rhSchematics() {
    static std::vector<std::shared_ptr<RivModRivSchematic::EHydraulicSchematic>> schematics;
    return schematics;
}

RivModRivSchematic::EHydraulicSchematic *
rhGetSchematicOfCoverage(const zyl::coveragerec *a_coverage) {
    if (!a_coverage || !a_coverage->guid || !a_coverage->guid->HasGuid())
        return nullptr;
    const std::string guid = gnGuidToString(a_coverage->guid->GetGuid()).ToStdString();
    for (const auto &schematic : rhSchematics())
        if (schematic->coverageGuid == guid)
            return schematic.get();
    return nullptr;
}

RivModRivSchematic::EHydraulicSchematic *
rhSetActiveSchematic(RivModRivSchematic::EHydraulicSchematic *a_schematic, bool /*a_refreshItem*/) {
    if (a_schematic)
        ActiveSchematicSlot() = a_schematic;
    return ActiveSchematicSlot();
}

void rhModelChanged() {}
