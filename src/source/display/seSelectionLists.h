#pragma once

#include "source/display/seSelectionList.h"

#include <cstdint>
#include <list>
#include <vector>

struct DrainageUnit;
struct Terminus;
struct diversionrec;
struct trianglelist;
struct trianglerec;
struct vertexrec;

// What the user selected of the things that carry no selected flag of their
// own: TIN vertices (or scatter points), triangles, hydrologic-tree
// diversions, outlets and basins, hydrographs and the vertex strings. Each
// list keeps the order of selection. The toggles mark no redraw: their
// callers do. User-interface thread only.

// Vertices of the active TIN, or points of the active 2-D scatter set.
extern seSelectionList<vertexrec> g_selvertexlist;
extern seSelectionList<trianglerec> g_seltrianglelist;
extern seSelectionList<diversionrec> g_seldiversionlist;
// Outlets of the hydrologic tree.
extern seSelectionList<Terminus> g_seloutletlist;
// Basins of the hydrologic tree.
extern seSelectionList<DrainageUnit> g_selbasinlist;

// One selected hydrograph: exactly one of the keys is set; the plots take
// the first set key in this order.
struct seHydrographEntry {
    // The outlet whose first, or second, hydrograph is selected.
    Terminus *outlet1 = nullptr;
    Terminus *outlet2 = nullptr;
    DrainageUnit *basin = nullptr;
    diversionrec *diversion = nullptr;
    // A GSSHA output location; -1 when this is not the key.
    std::int32_t gsshaIndex = -1;
};
extern std::vector<seHydrographEntry> g_selhydrographlist;

// Set by Select All of vertices, cleared when one vertex leaves the list and
// by seUnselectNodes; Delete then deletes every vertex.
extern std::int32_t g_allverticesselected;
// Set by Select All of triangles, cleared when one triangle leaves the list.
extern std::int32_t g_alltrianglesselected;
// A pick that finds nothing beeps while this is set (1 at start).
extern unsigned char g_beeponmiss;

void seSetBeepOnMiss(bool beep);
// The miss of a pick: the default beep when g_beeponmiss is set.
void seBeepOnMiss();

// The toggles: an absent item is appended; a listed one is removed only when
// `remove` is set, else nothing changes.
void seToggleSelectedNode(vertexrec *vertex, bool remove = true);
// Removes a listed triangle only when `remove` is exactly 1.
void seToggleSelectedTriangle(trianglerec *triangle, int remove);
void seToggleSelectedItem(diversionrec *diversion, bool remove);
void seToggleSelectedOutlet(Terminus *outlet, bool remove);
void seToggleSelectedBasin(DrainageUnit *basin, bool remove);
void seToggleBasinHydrograph(DrainageUnit *basin, bool remove);
void seToggleDiversionHydrograph(diversionrec *diversion, bool remove);
void seToggleGsshaHydrograph(std::int32_t index, bool remove);
// The entry whose first (second with `second`) outlet key is the outlet.
void seToggleOutletHydrograph(Terminus *outlet, bool second, bool remove);

bool seIsNodeSelected(const vertexrec *vertex);
int seCountSelectedNodes();
const std::vector<vertexrec *> &seGetSelectedNodeList();
// The selected vertex at the position, from 0.
vertexrec *seSelectedNode(int position);
int seCountSelectedTriangles();
trianglerec *seSelectedTriangle(int position);
// Null asks whether any basin (outlet) is selected.
bool seIsBasinSelected(const DrainageUnit *basin);
bool seIsOutletSelected(const Terminus *outlet);
int seCountSelectedBasins();
int seCountSelectedOutlets();
int seCountSelectedDiversions();
int seCountSelectedHydrographs();

void seClearSelectedTriangles();
void seClearDiversionSelection();
void seClearOutletSelection();
void seClearBasinSelection();
// Unless quiet, marks a redraw for each entry freed.
void seClearSelectedHydrographs(bool quiet);

// The vertex strings for stream and pipe creation, newest string first, each
// an ordered string of vertices, as the breakline tool reads them.
std::vector<std::list<vertexrec *>> &seVertexStrings();
bool seIsStringOpen();
void seSetStringOpen(bool open);
// The last vertex of the open string; null when none is remembered.
vertexrec *seGetOpenStringEnd();
void seSetOpenStringEnd(vertexrec *vertex);
// A click of the vertex-string tool: opens a new string at the head, or
// extends the open one; a double click on the string's last vertex closes
// it instead.
void seAddStringVertex(vertexrec *vertex, bool doubleClick);
void seClearVertexStrings();

// The triangle an edit drew attention to (an overlapping one that blocked a
// new triangle), until the selections are cleared; none when there is none.
void seSetHighlightedTriangle(trianglerec *triangle);
trianglerec *seHighlightedTriangle();

// The selection type (12 while duplicate vertices are shown selected).
void seSetSelectionType(int type);
int seGetSelectionType();
