#include "source/display/se2DGridSelection.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/general/gen_messages.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seScreenGeometry.h"
#include "source/display/seTriangleSelection.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/grid2d/fdGridPoints.h"
#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmSegmentIntersection.h"

#include "shared/view/vwProjectionKind.h"
#include "shared/view/vwViewTransform.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const fdgridrecord *SelectableGrid() {
    const fdgridrecord *grid = fdGetActiveGrid();
    return grid && !grid->cells.empty() ? grid : nullptr;
}

bool IsCellCentred(const fdgridrecord &a_grid) { return a_grid.type == 1; }

// One selectable element: its active and selected bytes.
struct GridElement {
    bool *selected = nullptr;
    bool active = false;
};

// The element at 1-based (first, second) indices of the grid's kind, or none
// outside the grid.
GridElement ElementAt(const fdgridrecord &a_grid, int a_first, int a_second) {
    int cellsFirst = 0, cellsSecond = 0;
    fdGetPlanDimensions(&a_grid, cellsFirst, cellsSecond);
    if (IsCellCentred(a_grid)) {
        fdcellrec *cell = fdGetCell(&a_grid, a_first, a_second);
        return cell ? GridElement{&cell->selected, cell->active} : GridElement{};
    }
    if (a_first < 1 || a_second < 1 || a_first > cellsFirst + 1 || a_second > cellsSecond + 1)
        return {};
    fdnoderec *node = fdGetNode(&a_grid, a_first, a_second);
    return node ? GridElement{&node->selected, node->active} : GridElement{};
}

// The number of elements along the first and second index.
void ElementCounts(const fdgridrecord &a_grid, int &a_first, int &a_second) {
    fdGetPlanDimensions(&a_grid, a_first, a_second);
    if (!IsCellCentred(a_grid)) {
        ++a_first;
        ++a_second;
    }
}

void SetSelected(bool *a_selected, bool a_on) {
    if (*a_selected == a_on)
        return;
    *a_selected = a_on;
    dpSetRedrawNeeded();
}

void FlipElement(const GridElement &a_element) {
    if (!a_element.selected)
        return;
    const bool inactiveShown = g_2Dgridinactivecellatt.on;
    SetSelected(a_element.selected,
                a_element.active || inactiveShown ? !*a_element.selected : true);
}

void ClickElement(const GridElement &a_element, bool a_allowUnselect) {
    if (!a_element.selected)
        return;
    if (!*a_element.selected || (!a_element.active && !g_2Dgridinactivecellatt.on))
        SetSelected(a_element.selected, true);
    else if (a_allowUnselect)
        SetSelected(a_element.selected, false);
}

void FlipLine(const fdgridrecord &a_grid, int a_first, int a_second, bool a_column) {
    FlipElement(ElementAt(a_grid, a_first, a_second));
    const int step[2] = {a_column ? 1 : 0, a_column ? 0 : 1};
    for (const int direction : {1, -1})
        for (int i = a_first + direction * step[0], j = a_second + direction * step[1];;
             i += direction * step[0], j += direction * step[1]) {
            const GridElement element = ElementAt(a_grid, i, j);
            if (!element.selected)
                break;
            FlipElement(element);
        }
}

// An element's world position turned into the view frame, z magnified.
Pt3d ViewFramePosition(const fdgridrecord &a_grid, int a_first, int a_second) {
    return seDisplayLocation(
        IsCellCentred(a_grid)
            ? fdGetCellCenter(&a_grid, fdCellIndex(&a_grid, a_first, a_second, a_grid.jaxis))
            : fdGetNodeLocation(&a_grid, fdNodeIndex(&a_grid, a_first, a_second, a_grid.jaxis)));
}

using InsideTest = std::function<bool(const Pt3d &)>;

void SelectInside(const fdgridrecord &a_grid, const InsideTest &a_inside) {
    int firstCount = 0, secondCount = 0;
    ElementCounts(a_grid, firstCount, secondCount);
    for (int i = 1; i <= firstCount; ++i)
        for (int j = 1; j <= secondCount; ++j)
            if (const GridElement element = ElementAt(a_grid, i, j);
                element.selected && a_inside(ViewFramePosition(a_grid, i, j))) {
                *element.selected = true;
                dpSetRedrawNeeded();
            }
}

// Each line with an element inside flips once, at its first such element.
void FlipLinesInside(const fdgridrecord &a_grid, bool a_columns, const InsideTest &a_inside) {
    int firstCount = 0, secondCount = 0;
    ElementCounts(a_grid, firstCount, secondCount);
    const int lines = a_columns ? secondCount : firstCount;
    const int along = a_columns ? firstCount : secondCount;
    for (int line = 1; line <= lines; ++line)
        for (int k = 1; k <= along; ++k) {
            const int i = a_columns ? k : line, j = a_columns ? line : k;
            if (ElementAt(a_grid, i, j).selected && a_inside(ViewFramePosition(a_grid, i, j))) {
                FlipLine(a_grid, i, j, a_columns);
                break;
            }
        }
}

enum class LineSelection { Elements, Rows, Columns };

void SelectOrFlipInside(const fdgridrecord &a_grid, LineSelection a_kind,
                        const InsideTest &a_inside) {
    if (a_kind == LineSelection::Elements)
        SelectInside(a_grid, a_inside);
    else
        FlipLinesInside(a_grid, a_kind == LineSelection::Columns, a_inside);
}

void SelectWithinBox(LineSelection a_kind, const Pt2i &a_corner1, const Pt2i &a_corner2) {
    const fdgridrecord *grid = SelectableGrid();
    if (!grid)
        return;
    Pt2i lower, upper;
    seNormalizedBox(a_corner1, a_corner2, lower, upper);
    if (seIsClickBox(lower, upper)) {
        gnBeep();
        return;
    }
    Pt3d worldMin, worldMax;
    seWorldBoxOfPixels(lower, upper, worldMin, worldMax);
    const InsideTest inside = [&](const Pt3d &a_at) {
        return seInWorldBox(a_at, worldMin, worldMax);
    };
    SelectOrFlipInside(*grid, a_kind, inside);
}

void SelectWithinPolygon(LineSelection a_kind, const std::vector<Pt2i> &a_polygon) {
    const fdgridrecord *grid = SelectableGrid();
    if (!grid || a_polygon.empty())
        return;
    const gmPreparedRing ring = sePreparedWorldPolygon(a_polygon);
    const InsideTest inside = [&ring](const Pt3d &a_at) {
        return ring.Classify(a_at.x, a_at.y) == 1;
    };
    SelectOrFlipInside(*grid, a_kind, inside);
}

// The cell under the click by the grid frame's pick: an active one, else an
// inactive one while inactive cells are shown.
fdcellrec *CellUnderClick(const Pt2i &a_click) {
    const fdgridframe *frame = fdSetCurrentGridFrame(nullptr);
    int first = 0, second = 0;
    if (fdPickActiveCell(frame, a_click, first, second) ||
        (g_2Dgridinactivecellatt.on && fdPickInactiveCell(frame, a_click, first, second)))
        return fdGetCell(frame->grid, first, second);
    return nullptr;
}

// The element a click tool acts on, with its indices; none beeps.
bool ClickedElement(const fdgridrecord &a_grid, const Pt2i &a_click, GridElement &a_element,
                    int &a_first, int &a_second) {
    if (IsCellCentred(a_grid)) {
        if (fdcellrec *cell = CellUnderClick(a_click)) {
            a_element = {&cell->selected, cell->active};
            a_first = cell->i;
            a_second = cell->j;
            return true;
        }
    } else if (fdnoderec *node = nullptr; seFindClosest2DGridNode(a_click, node)) {
        a_element = {&node->selected, node->active};
        a_first = node->i;
        a_second = node->j;
        return true;
    }
    gnBeep();
    return false;
}

void PickLine(const Pt2i &a_click, bool a_column) {
    const fdgridrecord *grid = SelectableGrid();
    GridElement element;
    int first = 0, second = 0;
    if (grid && ClickedElement(*grid, a_click, element, first, second))
        FlipLine(*grid, first, second, a_column);
}

// The tracked line in the view plane, and the test of a grid segment against
// it: outside the plan view the segment's ends go to whole screen pixels and
// back, so that both lie in the screen's plane.
class TrackedGridLine {
  public:
    TrackedGridLine(const Pt2i &a_start, const Pt2i &a_end)
        : m_from(vwScreenToWorldX(a_start.x), vwScreenToWorldY(a_start.y), 0),
          m_to(vwScreenToWorldX(a_end.x), vwScreenToWorldY(a_end.y), 0),
          m_plan(vwGetProjectionKind() == vwPlanViewKind), m_tolerance(gmXyTol()) {}

    bool Crosses(const Pt3d &a_one, const Pt3d &a_two) const {
        return gmIntersectLineSegmentsWithTol(m_from, m_to, Shown(a_one), Shown(a_two), nullptr,
                                              nullptr, nullptr, nullptr, m_tolerance) != 0;
    }

  private:
    Pt3d Shown(const Pt3d &a_world) const {
        if (m_plan)
            return a_world;
        double x = 0, y = 0;
        vwWorldToScreen(a_world, x, y);
        return {vwScreenToWorldX(std::trunc(x)), vwScreenToWorldY(std::trunc(y)), 0};
    }

    Pt3d m_from, m_to;
    bool m_plan;
    double m_tolerance;
};

bool NodeExists(const fdgridrecord &a_grid, int a_first, int a_second) {
    int cellsFirst = 0, cellsSecond = 0;
    fdGetPlanDimensions(&a_grid, cellsFirst, cellsSecond);
    return a_first >= 1 && a_second >= 1 && a_first <= cellsFirst + 1 &&
           a_second <= cellsSecond + 1;
}

bool SegmentCrosses(const fdgridrecord &a_grid, const TrackedGridLine &a_line, int a_first,
                    int a_second, int a_toFirst, int a_toSecond) {
    return NodeExists(a_grid, a_toFirst, a_toSecond) &&
           a_line.Crosses(fdGetNodeLocationAt(&a_grid, a_first, a_second),
                          fdGetNodeLocationAt(&a_grid, a_toFirst, a_toSecond));
}

// A cell by one of its four edges, corner to corner.
bool CellCrosses(const fdgridrecord &a_grid, const TrackedGridLine &a_line, int a_first,
                 int a_second) {
    const int corners[5][2] = {{a_first, a_second},
                               {a_first + 1, a_second},
                               {a_first + 1, a_second + 1},
                               {a_first, a_second + 1},
                               {a_first, a_second}};
    for (int k = 0; k < 4; ++k)
        if (SegmentCrosses(a_grid, a_line, corners[k][0], corners[k][1], corners[k + 1][0],
                           corners[k + 1][1]))
            return true;
    return false;
}

void SelectAlongLine(LineSelection a_kind, const Pt2i &a_click) {
    const fdgridrecord *grid = SelectableGrid();
    if (!grid)
        return;
    Pt2i end = a_click;
    if (const seSelectionLineTrack &track = seTrackSelectionLineHook();
        !track || !track(a_click, end))
        return;
    const TrackedGridLine tracked(a_click, end);
    const bool cells = IsCellCentred(*grid);
    int firstCount = 0, secondCount = 0;
    ElementCounts(*grid, firstCount, secondCount);
    if (a_kind == LineSelection::Elements) {
        for (int i = 1; i <= firstCount; ++i)
            for (int j = 1; j <= secondCount; ++j) {
                const bool crosses = cells ? CellCrosses(*grid, tracked, i, j)
                                           : SegmentCrosses(*grid, tracked, i, j, i - 1, j) ||
                                                 SegmentCrosses(*grid, tracked, i, j, i + 1, j) ||
                                                 SegmentCrosses(*grid, tracked, i, j, i, j - 1) ||
                                                 SegmentCrosses(*grid, tracked, i, j, i, j + 1);
                if (crosses)
                    FlipElement(ElementAt(*grid, i, j));
            }
        return;
    }
    // Nodes are tested against both neighbours along the line, so the scan
    // runs from the second to the last but one.
    const bool columns = a_kind == LineSelection::Columns;
    const int lines = columns ? secondCount : firstCount;
    const int along = columns ? firstCount : secondCount;
    const int step[2] = {columns ? 1 : 0, columns ? 0 : 1};
    for (int line = 1; line <= lines; ++line)
        for (int k = cells ? 1 : 2; k <= (cells ? along : along - 1); ++k) {
            const int i = columns ? k : line, j = columns ? line : k;
            const bool crosses =
                cells ? CellCrosses(*grid, tracked, i, j)
                      : SegmentCrosses(*grid, tracked, i, j, i - step[0], j - step[1]) ||
                            SegmentCrosses(*grid, tracked, i, j, i + step[0], j + step[1]);
            if (crosses) {
                FlipLine(*grid, i, j, columns);
                break;
            }
        }
}

} // namespace

void seUnselect2DGridCells() {
    const fdgridrecord *grid = SelectableGrid();
    if (!grid)
        return;
    if (IsCellCentred(*grid))
        for (fdcellrec *cell : grid->cells)
            SetSelected(&cell->selected, false);
    else
        for (fdnoderec *node : grid->nodes)
            SetSelected(&node->selected, false);
}

bool seGetFirstSelected2DGridCell(fdcellrec *&a_cell, fdnoderec *&a_node) {
    a_cell = nullptr;
    a_node = nullptr;
    const fdgridrecord *grid = SelectableGrid();
    if (!grid)
        return false;
    if (IsCellCentred(*grid)) {
        const auto found = std::find_if(grid->cells.begin(), grid->cells.end(),
                                        [](const fdcellrec *cell) { return cell->selected; });
        a_cell = found == grid->cells.end() ? nullptr : *found;
        return a_cell != nullptr;
    }
    const auto found = std::find_if(grid->nodes.begin(), grid->nodes.end(),
                                    [](const fdnoderec *node) { return node->selected; });
    a_node = found == grid->nodes.end() ? nullptr : *found;
    return a_node != nullptr;
}

int seGetSelected2DGridCells(std::vector<fdcellrec *> &a_cells, std::vector<fdnoderec *> &a_nodes) {
    const fdgridrecord *grid = SelectableGrid();
    if (!grid)
        return 0;
    a_cells.clear();
    a_nodes.clear();
    if (IsCellCentred(*grid)) {
        std::copy_if(grid->cells.begin(), grid->cells.end(), std::back_inserter(a_cells),
                     [](const fdcellrec *cell) { return cell->selected; });
        return int(a_cells.size());
    }
    std::copy_if(grid->nodes.begin(), grid->nodes.end(), std::back_inserter(a_nodes),
                 [](const fdnoderec *node) { return node->selected; });
    return int(a_nodes.size());
}

void seToggle2DGridCell(int a_index, bool a_allowUnselect) {
    const fdgridrecord *grid = SelectableGrid();
    if (!grid)
        return;
    GridElement element;
    const auto position = std::size_t(a_index - 1);
    if (IsCellCentred(*grid) && a_index >= 1 && position < grid->cells.size())
        element = {&grid->cells[position]->selected, grid->cells[position]->active};
    else if (!IsCellCentred(*grid) && a_index >= 1 && position < grid->nodes.size())
        element = {&grid->nodes[position]->selected, grid->nodes[position]->active};
    ClickElement(element, a_allowUnselect);
}

void seFlip2DGridCellLine(const fdcellrec *a_cell, bool a_column) {
    if (const fdgridrecord *grid = SelectableGrid(); grid && a_cell)
        FlipLine(*grid, a_cell->i, a_cell->j, a_column);
}

void seFlip2DGridNodeLine(const fdnoderec *a_node, bool a_column) {
    if (const fdgridrecord *grid = SelectableGrid(); grid && a_node)
        FlipLine(*grid, a_node->i, a_node->j, a_column);
}

void seSelectAll2DGridCells() {
    const fdgridrecord *grid = SelectableGrid();
    if (!grid)
        return;
    if (IsCellCentred(*grid))
        for (fdcellrec *cell : grid->cells)
            cell->selected = true;
    else
        for (fdnoderec *node : grid->nodes)
            node->selected = true;
    dpSetRedrawNeeded();
}

void seBoxSelect2DGridCells(const Pt2i &a_corner1, const Pt2i &a_corner2) {
    SelectWithinBox(LineSelection::Elements, a_corner1, a_corner2);
}

void seBoxSelect2DGridRows(const Pt2i &a_corner1, const Pt2i &a_corner2) {
    SelectWithinBox(LineSelection::Rows, a_corner1, a_corner2);
}

void seBoxSelect2DGridColumns(const Pt2i &a_corner1, const Pt2i &a_corner2) {
    SelectWithinBox(LineSelection::Columns, a_corner1, a_corner2);
}

void sePolygonSelect2DGridCells(const std::vector<Pt2i> &a_polygon) {
    SelectWithinPolygon(LineSelection::Elements, a_polygon);
}

void sePolygonSelect2DGridRows(const std::vector<Pt2i> &a_polygon) {
    SelectWithinPolygon(LineSelection::Rows, a_polygon);
}

void sePolygonSelect2DGridColumns(const std::vector<Pt2i> &a_polygon) {
    SelectWithinPolygon(LineSelection::Columns, a_polygon);
}

void sePick2DGridCell(const Pt2i &a_click, bool a_allowUnselect) {
    const fdgridrecord *grid = SelectableGrid();
    GridElement element;
    int first = 0, second = 0;
    if (!grid || !ClickedElement(*grid, a_click, element, first, second))
        return;
    if (IsCellCentred(*grid) && *element.selected)
        return;
    ClickElement(element, a_allowUnselect);
}

void sePick2DGridRow(const Pt2i &a_click) { PickLine(a_click, false); }

void sePick2DGridColumn(const Pt2i &a_click) { PickLine(a_click, true); }

bool seFindClosest2DGridNode(const Pt2i &a_click, fdnoderec *&a_node) {
    a_node = nullptr;
    const fdgridrecord *grid = SelectableGrid();
    const fdcellrec *cell = grid ? CellUnderClick(a_click) : nullptr;
    if (!cell)
        return false;
    double closest = 150;
    for (const int node :
         fdGetCellCornerNodes(grid, fdCellIndex(grid, cell->i, cell->j, grid->jaxis))) {
        double x = 0, y = 0;
        vwWorldToScreen(fdGetNodeLocation(grid, node), x, y);
        const double squared =
            (x - a_click.x) * (x - a_click.x) + (y - a_click.y) * (y - a_click.y);
        if (squared < closest) {
            closest = squared;
            a_node = grid->nodes.at(std::size_t(node - 1));
        }
    }
    return a_node != nullptr;
}

void seLineSelect2DGridCells(const Pt2i &a_click) {
    SelectAlongLine(LineSelection::Elements, a_click);
}

void seLineSelect2DGridRows(const Pt2i &a_click) { SelectAlongLine(LineSelection::Rows, a_click); }

void seLineSelect2DGridColumns(const Pt2i &a_click) {
    SelectAlongLine(LineSelection::Columns, a_click);
}
