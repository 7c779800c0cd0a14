#pragma once
// The hydraulic schematics of the river module, as far as coverages reach
// them: each names the coverage it was built on by its GUID text. Holds what
// the coverage code uses until the schematic's own records arrive.
#include "zylng/geometry/Pt.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zyl {
class coveragerec;
}

namespace LinkNodeSchematic {

// The link-node view of a schematic: only the stored icon positions so far.
struct ELinkNodeElement {
    std::array<Pt3d, 2> positions;
};

class ELinkNodeSchematic {
  public:
    std::vector<std::shared_ptr<ELinkNodeElement>> firstElements;
    std::vector<std::shared_ptr<ELinkNodeElement>> secondElements;
};

} // namespace LinkNodeSchematic

namespace RivModRivSchematic {

// One record of a schematic's chain: its icon positions and those of its
// entries.
struct ESchematicRecord {
    std::array<Pt3d, 2> positions;
    std::vector<std::array<Pt3d, 3>> entries;
};

class EHydraulicSchematic {
  public:
    std::string coverageGuid;
    std::shared_ptr<LinkNodeSchematic::ELinkNodeSchematic> linkNodeSchematic;
    std::vector<ESchematicRecord> records;
    // The river model the schematic is built for (1 HEC-RAS, 2 SMPDBK,
    // 3 SWMM, 4 KV-9, 5 SWMM sanitary, 6 EPANET).
    int model = 1;
};

} // namespace RivModRivSchematic

// The program's schematics in the order made.
std::vector<std::shared_ptr<RivModRivSchematic::EHydraulicSchematic>> &rhSchematics();
// Null when none was built on the coverage.
RivModRivSchematic::EHydraulicSchematic *
rhGetSchematicOfCoverage(const zyl::coveragerec *a_coverage);
// With a schematic, makes it the active one (its explorer item is refreshed
// once schematics have items); answers the active one.
RivModRivSchematic::EHydraulicSchematic *
rhSetActiveSchematic(RivModRivSchematic::EHydraulicSchematic *a_schematic, bool a_refreshItem);
// Rebuilds the attribute records of the 1-D hydraulic centerline and cross
// section coverages for the current river model. Those coverages carry no
// model-specific records yet, so there is nothing to rebuild.
void rhModelChanged();
