#pragma once

#include "zylng/geometry/Pt.h"

#include <optional>
#include <utility>
#include <vector>

class HydroTree;
struct TreeNode;
struct TreeObject;

// Which connections of the hydrologic tree are drawn, between which
// places; the drawing code turns them into lines and arrowheads.

// The element the outlet's connection line runs to: its downstream node's
// element. None when the outlet's node has no element, its downstream node
// has none, or the downstream node is the tree's root.
const TreeObject *dpOutletConnectionTarget(const HydroTree &tree, const TreeNode &outletNode);
// The outlet a basin's connection line runs to: the element of the node that
// lists the basin; none when that node has no element or is the root.
const TreeObject *dpBasinConnectionTarget(HydroTree &tree, const TreeObject &basin);

// The elements of the marked children of a marked outlet's node, in sibling
// order, leaving out skipped nodes; none when the outlet is not marked.
std::vector<const TreeObject *> dpMarkedChildren(const TreeNode &outletNode);

// One link of a diversion: its arrowheads, each (A, B) pointing toward A,
// then its line.
struct dpTreeLink {
    std::vector<std::pair<Pt3d, Pt3d>> arrowheads;
    Pt3d from;
    Pt3d to;
};
// Basin: toward the diversion from its basin. From: toward the diversion
// from the from-outlet. To: toward the to-outlet. Both: toward either end
// of the to-outlet's link.
enum class dpDiversionLinkKind { Basin, From, To, Both };
// None when the link's element is absent.
std::optional<dpTreeLink> dpDiversionLink(const TreeObject &diversion, dpDiversionLinkKind kind);
// The links a diversion shows: its basin link, then one link with two
// arrowheads when the flow leaves and returns to the same outlet, else the
// from and the to link.
std::vector<dpTreeLink> dpDiversionLinks(const TreeObject &diversion);
