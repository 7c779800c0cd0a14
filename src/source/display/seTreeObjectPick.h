#pragma once
// The icon pick of the hydrologic tree that the tree and schematic tools
// try first, and the follow-up of a picked basin, outlet or diversion.
#include "zylng/geometry/Pt.h"

struct DrainageUnit;
struct Terminus;
struct diversionrec;

// The follow-up of a pick: the module's tool for the kind becomes the tool
// state (without the full tool switch); then with `a_open` the current
// model's parameters are edited, else the item may be dragged from the
// click.
void seOnBasinPicked(DrainageUnit *a_basin, const Pt2i &a_click, bool a_open);
void seOnOutletPicked(Terminus *a_outlet, const Pt2i &a_click, bool a_open);
void seOnDiversionPicked(diversionrec *a_diversion, const Pt2i &a_click, bool a_open);

// While the tree is drawn, the first of: an outlet or reservoir icon, a
// basin icon, a diversion icon, an outlet's first or second hydrograph
// icon, a basin's or else a diversion's hydrograph icon. A single click
// toggles, a double click only adds; a double click, or an open model
// parameter window, edits parameters (or opens a plot for a hydrograph).
// 1 when something was picked, else 0.
int sePickTreeObject(const Pt2i &a_click, bool a_doubleClick);
