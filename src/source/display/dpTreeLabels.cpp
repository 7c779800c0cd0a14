#include "source/display/dpTreeLabels.h"

#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/tiModelType.h"
#include "source/display/dpTreeDisplayAttributes.h"

#include <string>

namespace {

using TreeLabelList = std::vector<std::weak_ptr<TreeObject>>;

TreeLabelList &OutletLabelList() {
    static TreeLabelList list;
    return list;
}
TreeLabelList &BasinLabelList() {
    static TreeLabelList list;
    return list;
}
TreeLabelList &DiversionLabelList() {
    static TreeLabelList list;
    return list;
}

constexpr int kModratModelType = 4;

// Right and up by the symbol size, grown with the device's pixel factor.
dpScreenLabel TreeLabelAt(std::string text, const Pt3d &position, int symbolSize) {
    dpScreenLabel label;
    label.text = std::move(text);
    label.anchor = dpWorldToScreenPoint(position);
    label.dx = symbolSize;
    label.dy = symbolSize;
    label.scaledOffset = true;
    return label;
}

dpScreenLabel TreeNameLabel(const TreeObject &element, int symbolSize) {
    std::string name;
    GetTreeObjectName(element, name);
    return TreeLabelAt(std::move(name), element.location, symbolSize);
}

template <typename Place>
std::vector<dpScreenLabel> ListedTreeLabels(const TreeLabelList &list, Place place) {
    std::vector<dpScreenLabel> labels;
    for (const auto &entry : list)
        if (const auto element = entry.lock())
            place(*element, labels);
    return labels;
}

} // namespace

zyl::displayattribute &dpGetTreeNodeAttribute(const TreeObject &outlet) {
    if (outlet.hasReservoir)
        return g_reservoirtreeatt;
    switch (outlet.outletKind) {
    case 3:
        return g_sourcetreeatt;
    case 2:
        return g_sinktreeatt;
    default:
        return g_outlettreeatt;
    }
}

void dpAddOutletLabel(const std::shared_ptr<TreeObject> &outlet) {
    OutletLabelList().push_back(outlet);
}
void dpAddBasinLabel(const std::shared_ptr<TreeObject> &basin) {
    BasinLabelList().push_back(basin);
}
void dpAddDiversionLabel(const std::shared_ptr<TreeObject> &diversion) {
    DiversionLabelList().push_back(diversion);
}
void dpClearOutletLabels() { OutletLabelList().clear(); }
void dpClearBasinLabels() { BasinLabelList().clear(); }
void dpClearDiversionLabels() { DiversionLabelList().clear(); }

std::vector<dpScreenLabel> dpOutletLabels(const TreeObject &outlet) {
    const int size = dpGetTreeNodeAttribute(outlet).u.symbol.size;
    std::vector<dpScreenLabel> labels{TreeNameLabel(outlet, size)};
    if (outlet.showSecondLabel)
        labels.push_back(TreeLabelAt(outlet.secondLabel, outlet.secondLabelPos, size));
    if (tiGetCurrentModelType() == kModratModelType && outlet.downstreamLink) {
        const TreeObject &linked = *outlet.downstreamLink;
        const Pt3d midway((outlet.location.x + linked.location.x) / 2,
                          (outlet.location.y + linked.location.y) / 2,
                          (outlet.location.z + linked.location.z) / 2);
        std::string name;
        GetTreeObjectName(linked, name);
        labels.push_back(TreeLabelAt(std::move(name), midway, size));
    }
    return labels;
}

dpScreenLabel dpBasinLabel(const TreeObject &basin) {
    return TreeNameLabel(basin, g_basintreeatt.u.symbol.size);
}

dpScreenLabel dpDiversionLabel(const TreeObject &diversion) {
    return TreeNameLabel(diversion, g_diversiontreeatt.u.symbol.size);
}

std::vector<dpScreenLabel> dpListedOutletLabels() {
    return ListedTreeLabels(OutletLabelList(),
                            [](const TreeObject &outlet, std::vector<dpScreenLabel> &labels) {
                                for (auto &label : dpOutletLabels(outlet))
                                    labels.push_back(std::move(label));
                            });
}

std::vector<dpScreenLabel> dpListedBasinLabels() {
    return ListedTreeLabels(BasinLabelList(),
                            [](const TreeObject &basin, std::vector<dpScreenLabel> &labels) {
                                labels.push_back(dpBasinLabel(basin));
                            });
}

std::vector<dpScreenLabel> dpListedDiversionLabels() {
    return ListedTreeLabels(DiversionLabelList(),
                            [](const TreeObject &diversion, std::vector<dpScreenLabel> &labels) {
                                labels.push_back(dpDiversionLabel(diversion));
                            });
}
