#pragma once
// The hydraulic schematics of the river module, as far as coverages reach
// them: each names the coverage it was built on by its GUID text. Holds what
// the coverage code uses until the schematic's own records arrive.
#include <memory>
#include <string>
#include <vector>

namespace zyl {
class coveragerec;
}

namespace RivModRivSchematic {

class EHydraulicSchematic {
  public:
    std::string coverageGuid;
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
