#pragma once
// Selecting the hydrologic tree's outlets and basins: Select All, the icon
// picks and the basin pick through a TIN triangle. The icon picks search a
// box of the icon's symbol size (in pixels) around the click.
#include "zylng/geometry/Pt.h"

#include <unordered_set>

struct DrainageUnit;
struct Terminus;
struct diversionrec;
struct vertexrec;

// Bring the drainage coverage (the active coverage) in step with a toggled
// outlet or basin: the first outlet point of the outlet (points before
// nodes) is selected, or unselected when selected and `a_remove` is set;
// each visible basin polygon of the basin is selected, or unselected when
// selected and `a_remove` is set.
void seSyncOutletPoints(const Terminus *a_outlet, bool a_remove);
void seSyncBasinPolygons(const DrainageUnit *a_basin, bool a_remove);

void seSelectAllOutlets();
// The number of basins of the active tree goes back.
int seSelectAllBasins();
// Toggles the outlet of a drainage outlet vertex; other vertices are
// ignored.
void seSetNodeOutletSelection(vertexrec *a_vertex, bool a_remove);
// The nearest outlet icon, else the nearest reservoir icon, each searched
// only while its icons are shown and with its own symbol size; the found
// outlet and its drainage vertex are toggled.
bool sePickTreeOutlet(Terminus *&a_outlet, const Pt2i &a_click, bool a_remove);
bool sePickTreeBasin(DrainageUnit *&a_basin, const Pt2i &a_click, bool a_remove);
// While diversions are shown: the nearest diversion icon within the
// diversion symbol size is toggled in the diversion list.
bool sePickDiversion(diversionrec *&a_diversion, const Pt2i &a_click, bool a_remove);
// The basin of the active TIN's triangle under the click (plan view only).
// Without `a_add` every selection is cleared first and the basin selected;
// with it a selected basin is unselected. Basin 0 is never selected.
void sePickBasinAtTriangle(const Pt2i &a_click, bool a_add);
void seGetSelectedBasinSet(std::unordered_set<DrainageUnit *> &a_basins);
