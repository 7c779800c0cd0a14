#pragma once

#include "shared/graphics/gl/grNamedLists.h"

#include <functional>
#include <string>
#include <vector>

// The display callbacks of the scene: one per named display list, grouped
// into the six categories of the display order, then the lists that every
// rebuild runs whatever the order.

// The list names of a category, in the order their callbacks run; none for
// a number outside 0 to 5.
const std::vector<std::string> &dpCategoryListNames(int category);
// The tree, river schematic, legend and map drawing-object lists; the
// legends start at dpFirstLegendListIndex.
const std::vector<std::string> &dpAlwaysRunListNames();
constexpr std::size_t dpFirstLegendListIndex = 2;

// The callback of a named list, the TIN, DEM and 2-D grid lists' at first. A list
// whose data kind has no callback yet is hidden by every rebuild.
grDisplayCallback &dpDisplayCallbackSlot(const std::string &listName);
// Runs the callback of the list (through the pass).
void dpRunListCallback(const std::string &listName);

// The protocol of a callback: hide the list when its objects are not shown;
// rebuild it when the rebuild-all mark or its own mark is set (the drawing
// recorded into it, then the mark cleared); then show it on top of the order.
void dpRunNamedList(const std::string &listName, bool shown, const std::function<void()> &draw);

namespace zyl {
struct displayattribute;
}
// The callback with the attribute applied first while it is on, so that
// its font or colour is current before the list begins.
grDisplayCallback dpWithAttributeFirst(zyl::displayattribute &attribute,
                                       const grDisplayCallback &callback);
