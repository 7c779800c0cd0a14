#pragma once
// Features of a coverage by id, coverage names made unique, and the
// coverage-level steps around them: activating a coverage, finding or making
// the coverage of a type, placing an outlet point, and handing a culvert
// coverage's crossing data to its crossing.
#include <string>

namespace zyl {
class coveragerec;
}
struct fpointrec;
struct farcrec;

namespace cov {

// The node, else the point, whose node record has the id (null coverage: the
// active one); null when none has.
fpointrec *GetPtFromId(int a_id, zyl::coveragerec *a_coverage = nullptr);
farcrec *GetArcFromId(int a_id, zyl::coveragerec *a_coverage = nullptr);
// The name, else the name followed by " (2)", " (3)", ..., whichever no
// coverage of the program has, compared without regard to case.
std::string MakeUniqueName(const std::string &a_name);
// Copies the crossing data of a culvert coverage's arc (a centerline that
// defines a crossing) into the crossing its "Crossing GUID" names.
void UpdateCrossingFromArc(farcrec *a_arc);

} // namespace cov

// Makes the coverage active with its menus, tools, hydrologic tree and
// hydraulic schematic. Menus and tools change only when the coverage was not
// the active one or when forced; the tree and schematic follow always.
void feActivateCoverage(zyl::coveragerec *a_coverage, bool a_selectTreeItem, bool a_force);
// The coverage of the type (the active one preferred), else a new one with the
// name made unique; either way the active coverage.
zyl::coveragerec *feFindOrCreateCoverage(int a_type, const std::string &a_name);
// The outlet point at the location (on the nearest stream cell when the active
// DEM has flow data): an existing point there made an outlet, else a new
// outlet point; null when none could be made.
fpointrec *feAddOutletPoint(zyl::coveragerec *a_coverage, double a_x, double a_y, double a_z);
