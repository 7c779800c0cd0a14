#pragma once

#include "Shared1/graphics/displayattribute.h"
#include "source/display/dpScreenLabel.h"

#include <memory>
#include <vector>

struct TreeObject;

// The labels of the hydrologic tree: the tree drawing lists the labelled
// elements in tree order, and every paint places the listed elements' names
// in the screen overlay beside their symbols.

// The symbol attribute of an outlet: the reservoir's when it has a
// reservoir record, else the sink's (kind 2), the source's (kind 3) or the
// plain outlet's.
zyl::displayattribute &dpGetTreeNodeAttribute(const TreeObject &outlet);

// The lists hold the elements weakly: an element deleted before the next
// paint drops out of its list.
void dpAddOutletLabel(const std::shared_ptr<TreeObject> &outlet);
void dpAddBasinLabel(const std::shared_ptr<TreeObject> &basin);
void dpAddDiversionLabel(const std::shared_ptr<TreeObject> &diversion);
void dpClearOutletLabels();
void dpClearBasinLabels();
void dpClearDiversionLabels();

// An outlet's labels, right of and above its symbol by the symbol size of
// its attribute: its name; its second label at the second-label position
// when it has one; in MODRAT models the name of the element linked
// downstream, midway between the two.
std::vector<dpScreenLabel> dpOutletLabels(const TreeObject &outlet);
// Offset by the symbol size of the basin or diversion attribute.
dpScreenLabel dpBasinLabel(const TreeObject &basin);
dpScreenLabel dpDiversionLabel(const TreeObject &diversion);

// The labels of every listed element still alive, in list order.
std::vector<dpScreenLabel> dpListedOutletLabels();
std::vector<dpScreenLabel> dpListedBasinLabels();
std::vector<dpScreenLabel> dpListedDiversionLabels();
