#include "source/display/dpTreeConnections.h"

#include "source/Hydrology/HydroTree.h"

const TreeObject *dpOutletConnectionTarget(const HydroTree &tree, const TreeNode &outletNode) {
    const TreeNode *downstream = outletNode.downstream;
    if (!outletNode.object || !downstream || !downstream->object || downstream == &tree.root)
        return nullptr;
    return downstream->object.get();
}

const TreeObject *dpBasinConnectionTarget(HydroTree &tree, const TreeObject &basin) {
    const TreeNode *outletNode = tree::FindBasinOutletNode(&tree.root, &basin);
    if (!outletNode || !outletNode->object || outletNode == &tree.root)
        return nullptr;
    return outletNode->object.get();
}

std::vector<const TreeObject *> dpMarkedChildren(const TreeNode &outletNode) {
    std::vector<const TreeObject *> children;
    if (!outletNode.object || !outletNode.object->marked)
        return children;
    for (const TreeNode *child = outletNode.firstChild.get(); child;
         child = child->nextSibling.get())
        if (!child->skip && child->object && child->object->marked)
            children.push_back(child->object.get());
    return children;
}

std::optional<dpTreeLink> dpDiversionLink(const TreeObject &diversion, dpDiversionLinkKind kind) {
    const Pt3d &here = diversion.location;
    switch (kind) {
    case dpDiversionLinkKind::Basin:
        if (!diversion.divertBasin)
            return std::nullopt;
        return dpTreeLink{
            {{here, diversion.divertBasin->location}}, here, diversion.divertBasin->location};
    case dpDiversionLinkKind::From:
        if (!diversion.fromOutlet)
            return std::nullopt;
        return dpTreeLink{
            {{here, diversion.fromOutlet->location}}, here, diversion.fromOutlet->location};
    case dpDiversionLinkKind::To:
        if (!diversion.toOutlet)
            return std::nullopt;
        return dpTreeLink{
            {{diversion.toOutlet->location, here}}, here, diversion.toOutlet->location};
    case dpDiversionLinkKind::Both:
        if (!diversion.toOutlet)
            return std::nullopt;
        return dpTreeLink{
            {{diversion.toOutlet->location, here}, {here, diversion.toOutlet->location}},
            here,
            diversion.toOutlet->location};
    }
    return std::nullopt;
}

std::vector<dpTreeLink> dpDiversionLinks(const TreeObject &diversion) {
    std::vector<dpTreeLink> links;
    const auto add = [&links, &diversion](dpDiversionLinkKind kind) {
        if (auto link = dpDiversionLink(diversion, kind))
            links.push_back(std::move(*link));
    };
    add(dpDiversionLinkKind::Basin);
    if (diversion.fromOutlet && diversion.fromOutlet == diversion.toOutlet) {
        add(dpDiversionLinkKind::Both);
    } else {
        add(dpDiversionLinkKind::From);
        add(dpDiversionLinkKind::To);
    }
    return links;
}
