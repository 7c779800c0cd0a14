#include "source/display/gl/dpTreeDrawing.h"

#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grShapes.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/Hydrology/HydroTree.h"
#include "source/display/dpConnectionArrowhead.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpTreeConnections.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/display/dpTreeLabels.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "source/display/gl/dpScreenLabels.h"

#include <vector>

namespace {

constexpr int kMarkedLinkReservedColour = 6;

void SetTreeColour(const zyl::Color4 *colour, const zyl::displayattribute &attribute) {
    grSetColorRGB(colour ? *colour : attribute.color);
}

void DrawTreeSymbol(const TreeObject &element, const zyl::displayattribute &attribute) {
    grDrawPointSymbol(element.location, attribute.u.symbol.symbolid, attribute.u.symbol.size);
}

// The element's symbol while the tree and the attribute are shown; false
// when it is not drawn.
bool DrawShownTreeSymbol(const TreeObject &element, const zyl::displayattribute &attribute,
                         const zyl::Color4 *colour) {
    if (!dpGetDrawModeFlags() || !attribute.on)
        return false;
    SetTreeColour(colour, attribute);
    DrawTreeSymbol(element, attribute);
    return true;
}

// A connection attribute's style and width, and its colour unless one is
// given.
void ApplyTreeLine(const zyl::displayattribute &line, const zyl::Color4 *colour) {
    grSetLineStyle(line.u.line.style, line.u.line.width);
    SetTreeColour(colour, line);
}

void DrawTreeLine(const Pt3d &from, const Pt3d &to) {
    grMoveTo3DPoint(from);
    grLineTo3DPoint(to);
    grSetPrimitive(0);
}

void DrawTreeLink(const dpTreeLink &link) {
    for (const auto &[first, second] : link.arrowheads)
        dpDrawConnectionArrowhead(false, first, second);
    DrawTreeLine(link.from, link.to);
}

void DrawDragLink(const TreeObject &diversion, dpDiversionLinkKind kind, const zyl::Color4 *colour,
                  const zyl::displayattribute *line) {
    const auto link = dpDiversionLink(diversion, kind);
    if (!link)
        return;
    if (colour)
        grSetColorRGB(*colour);
    for (const auto &[first, second] : link->arrowheads)
        dpDrawConnectionArrowhead(false, first, second);
    if (line)
        grSetLineStyle(line->u.line.style, line->u.line.width);
    DrawTreeLine(link->from, link->to);
}

// The red links from a marked outlet to its marked children, with their
// symbols and, while names are shown, their labels.
void DrawMarkedChildLinks(const TreeObject &outlet, const TreeNode &node) {
    const std::vector<const TreeObject *> children = dpMarkedChildren(node);
    if (children.empty())
        return;
    const zyl::Color4 red = grReservedColorRGB(kMarkedLinkReservedColour);
    for (const TreeObject *child : children) {
        grSetLineStyle(1, g_displayoutletconnections.u.line.width);
        grSetColorRGB(red);
        DrawTreeLine(child->location, outlet.location);
        DrawTreeSymbol(*child, dpGetTreeNodeAttribute(*child));
        if (g_hectreenamesatt.on)
            dpDrawOutletLabelNow(*child, g_hectreenamesatt.color);
    }
}

// The labels in the overlay, in the names' attribute with black as the
// text renderer's colour argument; a given colour replaces the attribute's.
void DrawTreeLabels(const std::vector<dpScreenLabel> &labels, const zyl::Color4 *colour) {
    if (labels.empty())
        return;
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    dpApplyDisplayAttribute(g_hectreenamesatt);
    if (colour)
        grSetColorRGB(*colour);
    const zyl::Color4 black;
    dpDrawScreenLabels(labels, &black);
}

bool TreeLabelsShown() { return dpGetDrawModeFlags() && g_hectreenamesatt.on; }

} // namespace

void dpDrawTreeOutlet(const TreeObject &outlet, const zyl::Color4 *colour) {
    const zyl::displayattribute attribute = dpGetTreeNodeAttribute(outlet);
    if (!DrawShownTreeSymbol(outlet, attribute, colour) || !g_displayoutletconnections.on)
        return;
    const TreeNode *node = dpDrawOutletConnection(outlet, colour, nullptr);
    if (!colour && node)
        DrawMarkedChildLinks(outlet, *node);
}

const TreeNode *dpDrawOutletConnection(const TreeObject &outlet, const zyl::Color4 *colour,
                                       const TreeNode *node) {
    HydroTree *tree = tiGetActiveTree();
    if (!tree)
        return node;
    if (!node)
        node = tree::FindTreeNode(&tree->root, &outlet);
    if (!node)
        return nullptr;
    if (const TreeObject *target = dpOutletConnectionTarget(*tree, *node)) {
        ApplyTreeLine(g_displayoutletconnections, colour);
        DrawTreeLine(outlet.location, target->location);
    }
    return node;
}

void dpDrawTreeBasin(const TreeObject &basin, const zyl::Color4 *colour) {
    if (DrawShownTreeSymbol(basin, g_basintreeatt, colour) && g_displaybasinconnections.on)
        dpDrawBasinConnection(basin, colour);
}

void dpDrawBasinConnection(const TreeObject &basin, const zyl::Color4 *colour) {
    HydroTree *tree = tiGetActiveTree();
    if (!tree)
        return;
    if (const TreeObject *outlet = dpBasinConnectionTarget(*tree, basin)) {
        ApplyTreeLine(g_displaybasinconnections, colour);
        DrawTreeLine(basin.location, outlet->location);
    }
}

void dpDrawTreeDiversion(const TreeObject &diversion, const zyl::Color4 *colour) {
    if (DrawShownTreeSymbol(diversion, g_diversiontreeatt, colour) && g_displaydivertconnections.on)
        dpDrawDiversionConnections(diversion, colour);
}

void dpDrawDiversionConnections(const TreeObject &diversion, const zyl::Color4 *colour) {
    ApplyTreeLine(g_displaydivertconnections, colour);
    for (const dpTreeLink &link : dpDiversionLinks(diversion))
        DrawTreeLink(link);
}

void dpDrawConnectionArrowhead(bool swap, const Pt3d &first, const Pt3d &second) {
    const dpArrowheadTriangle arrow = dpConnectionArrowheadTriangle(swap, first, second);
    const Pt3d corners[3] = {arrow.tip, arrow.corner1, arrow.corner2};
    grFillPolygon3D(3, corners, nullptr, 0, nullptr, false, true);
    grSetPrimitive(0);
}

void dpDrawDiversionFromLink(const TreeObject &diversion, const zyl::Color4 *colour,
                             const zyl::displayattribute *line) {
    DrawDragLink(diversion, dpDiversionLinkKind::From, colour, line);
}

void dpDrawDiversionToLink(const TreeObject &diversion, const zyl::Color4 *colour,
                           const zyl::displayattribute *line) {
    DrawDragLink(diversion, dpDiversionLinkKind::To, colour, line);
}

void dpDrawDiversionBothLinks(const TreeObject &diversion, const zyl::Color4 *colour,
                              const zyl::displayattribute *line) {
    DrawDragLink(diversion, dpDiversionLinkKind::Both, colour, line);
}

void dpDrawDiversionBasinLink(const TreeObject &element, const zyl::Color4 *colour,
                              const zyl::displayattribute *line) {
    DrawDragLink(element, dpDiversionLinkKind::Basin, colour, line);
}

void dpDrawOutletLabels() {
    if (TreeLabelsShown())
        DrawTreeLabels(dpListedOutletLabels(), nullptr);
}

void dpDrawBasinLabels() {
    if (TreeLabelsShown())
        DrawTreeLabels(dpListedBasinLabels(), nullptr);
}

void dpDrawDiversionLabels() {
    if (TreeLabelsShown())
        DrawTreeLabels(dpListedDiversionLabels(), nullptr);
}

void dpDrawOutletLabelNow(const TreeObject &outlet, const zyl::Color4 &colour) {
    if (g_hectreenamesatt.on)
        DrawTreeLabels(dpOutletLabels(outlet), &colour);
}

void dpDrawBasinLabelNow(const TreeObject &basin, const zyl::Color4 &colour) {
    if (g_hectreenamesatt.on)
        DrawTreeLabels({dpBasinLabel(basin)}, &colour);
}

void dpDrawDiversionLabelNow(const TreeObject &diversion, const zyl::Color4 &colour) {
    if (g_hectreenamesatt.on)
        DrawTreeLabels({dpDiversionLabel(diversion)}, &colour);
}

void dpDrawBasinCentroid(const DrainageUnit &basin) {
    grDrawPointSymbol(basin.iconPos, g_basincentroidatt.u.symbol.symbolid,
                      g_basincentroidatt.u.symbol.size);
}
