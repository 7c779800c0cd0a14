#pragma once
// The type of a coverage: setting it, finding coverages by it, and the point
// type it gives the tools for new points.
#include <string>
#include <vector>

namespace zyl {
class coveragerec;
struct coveragelisttype;
} // namespace zyl

// The coverage's type; -1 without a coverage or its attribute record.
int feGetCoverageType(const zyl::coveragerec *a_coverage);
// Rebuilds the attribute table columns for the type (rows stay), stores the
// type, gives a Drainage coverage its hydrologic tree and sets the tools'
// feature types. Nothing when the type is the stored one unless forced, and
// nothing for a coverage without its attribute record.
void feSetCoverageType(zyl::coveragerec *a_coverage, int a_type, bool a_force);
// A coverage of the type from the list (null: the program's): the one whose
// explorer item is marked active, else the first; null when none.
zyl::coveragerec *feGetCoverageOfType(int a_type, zyl::coveragelisttype *a_list);
// Every coverage of the type, in list order; the vector is emptied first.
void feGetCoveragesOfType(std::vector<zyl::coveragerec *> &a_coverages, int a_type,
                          zyl::coveragelisttype *a_list);
// Whether the coverage (the Drainage coverage: null takes the one of the
// program's list) holds any node, free point or arc.
bool feGetDrainageCoverageContents(const zyl::coveragerec *a_coverage);
// The point type that a new feature point receives.
int &feNewPointType();
// The feature types of new points and arcs from the active coverage's type.
void feUpdateToolsForCoverageType();

// The coverage type list of the option pages: its 23 names, alphabetical,
// appended to the array.
void feGetCoverageTypeNames(std::vector<std::string> &a_names);
// The type code of a list position; 17 (General) outside the list.
int feCoverageTypeFromIndex(int a_index);
// The list position of a type code; 8 (General) for a code not listed.
int feCoverageTypeToIndex(int a_type);
