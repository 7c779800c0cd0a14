#pragma once
// The polygons that stand for a model's basins: those of the GSSHA model's
// coverage, or the Drainage-coverage polygons linked to the objects of the
// active hydrologic tree. The lists do not own their polygons.
#include <vector>

struct fpolyrec;
struct DrainageUnit;

// Appends the polygons of the GSSHA model's coverage but its default one.
void feGetGsshaCoveragePolys(std::vector<fpolyrec *> &a_polys);
// The Drainage-coverage polygons linked to the tree object, coverage by
// coverage in list order.
std::vector<fpolyrec *> feGetTreeObjectPolys(const DrainageUnit *a_object);
// Appends the linked polygons of every object of the active tree, in tree order.
void feGetTreePolys(std::vector<fpolyrec *> &a_polys);
// The linked polygon of largest absolute area, the first of equal ones; null
// when none is linked.
fpolyrec *feGetLargestTreeObjectPoly(const DrainageUnit *a_object);
// Empties the list and fills it for the model: the GSSHA coverage's polygons
// for GSSHA (3) when it has any, else the tree's.
void feGetModelPolys(std::vector<fpolyrec *> &a_polys, int a_model);
