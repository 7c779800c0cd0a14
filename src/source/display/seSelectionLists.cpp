#include "source/display/seSelectionLists.h"

#include "shared/general/gen_messages.h"
#include "source/display/dpDisplayFlags.h"

#include <algorithm>

seSelectionList<vertexrec> g_selvertexlist;
seSelectionList<trianglerec> g_seltrianglelist;
seSelectionList<diversionrec> g_seldiversionlist;
seSelectionList<Terminus> g_seloutletlist;
seSelectionList<DrainageUnit> g_selbasinlist;
std::vector<seHydrographEntry> g_selhydrographlist;
std::int32_t g_allverticesselected = 0;
std::int32_t g_alltrianglesselected = 0;
unsigned char g_beeponmiss = 1;

namespace {

struct seVertexStringState {
    std::vector<std::list<vertexrec *>> strings;
    bool open = false;
    vertexrec *end = nullptr;
};

seVertexStringState &seStrings() {
    static seVertexStringState state;
    return state;
}

trianglerec *seHighlighted = nullptr;
int seSelectionTypeNow = 0;

// The toggle of every list: append when absent, remove when listed and
// allowed; true when an item left the list.
template <typename Item> bool seToggleInList(seSelectionList<Item> &list, Item *item, bool remove) {
    if (!list.Contains(item)) {
        list.Append(item);
        return false;
    }
    return remove && list.Remove(item);
}

// The hydrograph toggle: `isKey` finds the entry, `makeEntry` fills a new
// one.
template <typename IsKey, typename MakeEntry>
void seToggleHydrograph(IsKey isKey, MakeEntry makeEntry, bool remove) {
    auto &list = g_selhydrographlist;
    const auto found = std::find_if(list.begin(), list.end(), isKey);
    if (found == list.end()) {
        seHydrographEntry entry;
        makeEntry(entry);
        list.push_back(entry);
    } else if (remove) {
        list.erase(found);
    }
}

} // namespace

void seSetBeepOnMiss(bool beep) { g_beeponmiss = beep ? 1 : 0; }

void seBeepOnMiss() {
    if (g_beeponmiss)
        gnBeep();
}

void seToggleSelectedNode(vertexrec *vertex, bool remove) {
    if (seToggleInList(g_selvertexlist, vertex, remove))
        g_allverticesselected = 0;
}

void seToggleSelectedTriangle(trianglerec *triangle, int remove) {
    if (seToggleInList(g_seltrianglelist, triangle, remove == 1))
        g_alltrianglesselected = 0;
}

void seToggleSelectedItem(diversionrec *diversion, bool remove) {
    seToggleInList(g_seldiversionlist, diversion, remove);
}

void seToggleSelectedOutlet(Terminus *outlet, bool remove) {
    seToggleInList(g_seloutletlist, outlet, remove);
}

void seToggleSelectedBasin(DrainageUnit *basin, bool remove) {
    seToggleInList(g_selbasinlist, basin, remove);
}

void seToggleBasinHydrograph(DrainageUnit *basin, bool remove) {
    seToggleHydrograph([basin](const seHydrographEntry &e) { return e.basin == basin; },
                       [basin](seHydrographEntry &e) { e.basin = basin; }, remove);
}

void seToggleDiversionHydrograph(diversionrec *diversion, bool remove) {
    seToggleHydrograph([diversion](const seHydrographEntry &e) { return e.diversion == diversion; },
                       [diversion](seHydrographEntry &e) { e.diversion = diversion; }, remove);
}

void seToggleGsshaHydrograph(std::int32_t index, bool remove) {
    seToggleHydrograph([index](const seHydrographEntry &e) { return e.gsshaIndex == index; },
                       [index](seHydrographEntry &e) { e.gsshaIndex = index; }, remove);
}

void seToggleOutletHydrograph(Terminus *outlet, bool second, bool remove) {
    seToggleHydrograph(
        [outlet, second](const seHydrographEntry &e) {
            return (second ? e.outlet2 : e.outlet1) == outlet;
        },
        [outlet, second](seHydrographEntry &e) { (second ? e.outlet2 : e.outlet1) = outlet; },
        remove);
}

bool seIsNodeSelected(const vertexrec *vertex) { return g_selvertexlist.Contains(vertex); }

int seCountSelectedNodes() { return g_selvertexlist.Count(); }

const std::vector<vertexrec *> &seGetSelectedNodeList() { return g_selvertexlist.Items(); }

vertexrec *seSelectedNode(int position) {
    return g_selvertexlist.Items().at(static_cast<std::size_t>(position));
}

int seCountSelectedTriangles() { return g_seltrianglelist.Count(); }

trianglerec *seSelectedTriangle(int position) {
    return g_seltrianglelist.Items().at(static_cast<std::size_t>(position));
}

bool seIsBasinSelected(const DrainageUnit *basin) {
    return basin ? g_selbasinlist.Contains(basin) : !g_selbasinlist.Empty();
}

bool seIsOutletSelected(const Terminus *outlet) {
    return outlet ? g_seloutletlist.Contains(outlet) : !g_seloutletlist.Empty();
}

int seCountSelectedBasins() { return g_selbasinlist.Count(); }
int seCountSelectedOutlets() { return g_seloutletlist.Count(); }
int seCountSelectedDiversions() { return g_seldiversionlist.Count(); }
int seCountSelectedHydrographs() { return static_cast<int>(g_selhydrographlist.size()); }

void seClearSelectedTriangles() { g_seltrianglelist.Clear(); }

void seClearDiversionSelection() {
    g_seldiversionlist.Clear();
    dpSetRedrawNeeded();
}

void seClearOutletSelection() { g_seloutletlist.Clear(); }

void seClearBasinSelection() {
    g_selbasinlist.Clear();
    dpSetRedrawNeeded();
}

void seClearSelectedHydrographs(bool quiet) {
    if (!quiet && !g_selhydrographlist.empty())
        dpSetRedrawNeeded();
    g_selhydrographlist.clear();
}

std::vector<std::list<vertexrec *>> &seVertexStrings() { return seStrings().strings; }

bool seIsStringOpen() { return seStrings().open; }

void seSetStringOpen(bool open) { seStrings().open = open; }

vertexrec *seGetOpenStringEnd() { return seStrings().end; }

void seSetOpenStringEnd(vertexrec *vertex) { seStrings().end = vertex; }

void seAddStringVertex(vertexrec *vertex, bool doubleClick) {
    seVertexStringState &state = seStrings();
    if (doubleClick && state.open && vertex == state.end) {
        state.open = false;
        return;
    }
    if (state.open && !state.strings.empty()) {
        state.strings.front().push_back(vertex);
    } else {
        state.strings.insert(state.strings.begin(), std::list<vertexrec *>{vertex});
        state.open = true;
    }
    state.end = vertex;
}

void seClearVertexStrings() {
    seVertexStringState &state = seStrings();
    state.strings.clear();
    state.open = false;
    state.end = nullptr;
}

void seSetHighlightedTriangle(trianglerec *triangle) { seHighlighted = triangle; }

trianglerec *seHighlightedTriangle() { return seHighlighted; }

void seSetSelectionType(int type) { seSelectionTypeNow = type; }

int seGetSelectionType() { return seSelectionTypeNow; }
