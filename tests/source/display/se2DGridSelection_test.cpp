#include "source/display/se2DGridSelection.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/general/gen_messages.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/se2DGridActivation.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seGridGageTools.h"
#include "source/display/seToolSelectCommands.h"
#include "source/display/seTriangleSelection.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridActivity.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A cell-centred 3 x 3 grid over (0, 0) .. (3, 3), rows counted from the top,
// in a plan view of 10 pixels per unit whose pixel (0, 100) is the origin:
// cell (i, j) spans pixels x 10(j - 1) .. 10j, y 10(i - 1) + 70 .. 10i + 70.
class GridSelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto grid = std::make_unique<fdgridrecord>();
        grid->type = 1;
        grid->ncellsx = grid->ncellsy = 3;
        grid->xmax = grid->ymax = 3;
        grid->fdAllocateRecords(9, 16);
        for (int k = 0; k < 9; ++k) {
            grid->cells[k]->id = k + 1;
            grid->cells[k]->i = std::int16_t(k / 3 + 1);
            grid->cells[k]->j = std::int16_t(k % 3 + 1);
        }
        for (int k = 0; k < 16; ++k) {
            grid->nodes[k]->id = k + 1;
            grid->nodes[k]->i = std::int16_t(k / 4 + 1);
            grid->nodes[k]->j = std::int16_t(k % 4 + 1);
        }
        fdSetCurrentGridFrame(nullptr)->grid = fdSetActiveGrid(std::move(grid));
        vwCurrentView() = vwViewTransform{};
        vwCurrentView().scaleX = 10;
        vwCurrentView().scaleY = -10;
        vwCurrentView().offsetY = 100;
        gnGetMessageHooks().beep = [this] { ++beeps; };
    }
    void TearDown() override {
        daDelete2DGrid();
        vwCurrentView() = vwViewTransform{};
        gnGetMessageHooks().beep = nullptr;
        g_2Dgridinactivecellatt.on = false;
        fdSetCurrentGridFrame(nullptr)->grid = nullptr;
        seTrackSelectionLineHook() = nullptr;
    }

    fdcellrec &Cell(int i, int j) { return *fdGetCell(fdGetActiveGrid(), i, j); }
    fdnoderec &Node(int i, int j) { return *fdGetNode(fdGetActiveGrid(), i, j); }
    // The grid as mesh-centred: its nodes are what is selected.
    void MakeMeshCentred() { fdGetActiveGrid()->type = 0; }
    // The same for the nodes, a row of 4 per text.
    std::vector<std::string> NodeSelection() {
        std::vector<std::string> rows;
        for (int i = 1; i <= 4; ++i) {
            rows.emplace_back();
            for (int j = 1; j <= 4; ++j)
                rows.back() += Node(i, j).selected ? 'x' : '.';
        }
        return rows;
    }
    // The selected bytes, a row of the grid per text.
    std::vector<std::string> Selection() {
        std::vector<std::string> rows;
        for (int i = 1; i <= 3; ++i) {
            rows.emplace_back();
            for (int j = 1; j <= 3; ++j)
                rows.back() += Cell(i, j).selected ? 'x' : '.';
        }
        return rows;
    }

    int beeps = 0;
};

} // namespace

TEST_F(GridSelectionTest, ARowFlipSelectsHiddenInactiveCellsAndNeverUnselectsThem) {
    Cell(2, 1).active = false;
    Cell(2, 3).selected = true;
    seFlip2DGridCellLine(&Cell(2, 2), false);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"...", "xx.", "..."}));
    seFlip2DGridCellLine(&Cell(2, 3), false);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"...", "x.x", "..."}));

    // Shown, an inactive cell flips like any other.
    g_2Dgridinactivecellatt.on = true;
    seFlip2DGridCellLine(&Cell(3, 1), true);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"x..", "..x", "x.."}));
}

TEST_F(GridSelectionTest, BoxAndPolygonOverTheBlockFlipEachColumnOnce) {
    const std::vector<Pt2i> block{{1, 71}, {29, 71}, {29, 99}, {1, 99}};
    for (const bool polygon : {false, true}) {
        seUnselect2DGridCells();
        Cell(1, 1).selected = true;
        Cell(3, 2).selected = true;
        if (polygon)
            sePolygonSelect2DGridColumns(block);
        else
            seBoxSelect2DGridColumns({1, 71}, {29, 99});
        EXPECT_EQ(Selection(), (std::vector<std::string>{".xx", "xxx", "x.x"})) << polygon;
    }
    // Rows over the top two rows alone.
    seUnselect2DGridCells();
    seBoxSelect2DGridRows({29, 71}, {25, 89});
    EXPECT_EQ(Selection(), (std::vector<std::string>{"xxx", "xxx", "..."}));
    EXPECT_EQ(beeps, 0);
}

TEST_F(GridSelectionTest, BoxSelectTakesCentresOnItsEdgesAndATinyBoxBeeps) {
    // Centres of column 2 lie on pixel x 15.
    seBoxSelect2DGridCells({15, 60}, {30, 86});
    EXPECT_EQ(Selection(), (std::vector<std::string>{".xx", ".xx", "..."}));
    seUnselect2DGridCells();
    seBoxSelect2DGridCells({14, 74}, {16, 76});
    EXPECT_EQ(beeps, 1);
    seBoxSelect2DGridCells({14, 74}, {16, 77});
    EXPECT_EQ(Selection(), (std::vector<std::string>{".x.", "...", "..."}));
    EXPECT_EQ(beeps, 1);
}

TEST_F(GridSelectionTest, ClickRuleSelectAllAndTheSelectedList) {
    Cell(1, 2).active = false;
    seToggle2DGridCell(1, true);
    seToggle2DGridCell(2, true);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"xx.", "...", "..."}));
    seToggle2DGridCell(1, false);
    seToggle2DGridCell(2, true);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"xx.", "...", "..."}))
        << "kept without allow-unselect; a hidden inactive cell stays selected";
    seToggle2DGridCell(1, true);
    EXPECT_EQ(Selection(), (std::vector<std::string>{".x.", "...", "..."}));

    std::vector<fdcellrec *> cells;
    std::vector<fdnoderec *> nodes{nullptr};
    EXPECT_EQ(seGetSelected2DGridCells(cells, nodes), 1);
    EXPECT_EQ(cells, (std::vector<fdcellrec *>{&Cell(1, 2)}));
    EXPECT_TRUE(nodes.empty());
    fdcellrec *first = nullptr;
    fdnoderec *node = nullptr;
    EXPECT_TRUE(seGetFirstSelected2DGridCell(first, node));
    EXPECT_EQ(first, &Cell(1, 2));

    seSelectAll2DGridCells();
    EXPECT_EQ(seGetSelected2DGridCells(cells, nodes), 9);
    seUnselect2DGridCells();
    EXPECT_FALSE(seGetFirstSelected2DGridCell(first, node));
    EXPECT_EQ(first, nullptr);
}

TEST_F(GridSelectionTest, ClickToolsOnCellsAndOnTheClosestNode) {
    // Cell (2, 2) spans pixels 10..20 x 80..90; an already selected cell
    // stays selected even where unselecting is allowed.
    sePick2DGridCell({15, 85}, true);
    sePick2DGridCell({15, 85}, true);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"...", ".x.", "..."}));
    sePick2DGridRow({25, 85});
    EXPECT_EQ(Selection(), (std::vector<std::string>{"...", "x.x", "..."}));
    sePick2DGridColumn({5, 95});
    EXPECT_EQ(Selection(), (std::vector<std::string>{"x..", "..x", "x.."}));
    // A hidden inactive cell is no target; outside the grid neither.
    Cell(1, 3).active = false;
    sePick2DGridCell({25, 75}, true);
    sePick2DGridCell({45, 75}, true);
    EXPECT_EQ(beeps, 2);

    // Nodes: (i, j) lies at pixel (10(j - 1), 10(i - 1) + 70). The corner
    // nearest the click wins; at the cell centre all four tie and the first
    // corner, (i, j), does.
    MakeMeshCentred();
    fdnoderec *node = nullptr;
    ASSERT_TRUE(seFindClosest2DGridNode({18, 88}, node));
    EXPECT_EQ(node, &Node(3, 3));
    ASSERT_TRUE(seFindClosest2DGridNode({15, 85}, node));
    EXPECT_EQ(node, &Node(2, 2));
    sePick2DGridCell({12, 82}, true);
    EXPECT_TRUE(Node(2, 2).selected);
    sePick2DGridCell({12, 82}, true);
    EXPECT_FALSE(Node(2, 2).selected) << "a selected active node unselects";
    sePick2DGridColumn({12, 82});
    EXPECT_EQ(NodeSelection(), (std::vector<std::string>{".x..", ".x..", ".x..", ".x.."}));
    EXPECT_EQ(beeps, 2);
}

TEST_F(GridSelectionTest, LineToolsFlipWhatTheTrackedLineCrosses) {
    Pt2i lineEnd;
    seTrackSelectionLineHook() = [&lineEnd](const Pt2i &, Pt2i &a_end) {
        a_end = lineEnd;
        return true;
    };
    struct Case {
        void (*select)(const Pt2i &);
        Pt2i start, end;
        std::vector<std::string> expected;
    };
    // Along the middle of the top row, and down through column 2.
    for (const Case &c : std::vector<Case>{
             {seLineSelect2DGridCells, {5, 75}, {25, 75}, {"xxx", "...", "..."}},
             {seLineSelect2DGridCells, {15, 72}, {15, 98}, {".x.", ".x.", ".x."}},
             {seLineSelect2DGridRows, {15, 72}, {15, 98}, {"xxx", "xxx", "xxx"}},
             {seLineSelect2DGridColumns, {15, 72}, {15, 98}, {".x.", ".x.", ".x."}},
             {seLineSelect2DGridColumns, {5, 75}, {25, 75}, {"xxx", "xxx", "xxx"}},
         }) {
        seUnselect2DGridCells();
        lineEnd = c.end;
        c.select(c.start);
        EXPECT_EQ(Selection(), c.expected) << c.start.x << "," << c.start.y;
    }
    // Nodes cross by their segments to the neighbours: the line between
    // node rows 1 and 2 crosses the segments down the columns, never those
    // along the rows.
    MakeMeshCentred();
    lineEnd = {35, 75};
    for (const auto &[select, expected] :
         std::vector<std::pair<void (*)(const Pt2i &), std::vector<std::string>>>{
             {seLineSelect2DGridCells, {"xxxx", "xxxx", "....", "...."}},
             {seLineSelect2DGridColumns, {"xxxx", "xxxx", "xxxx", "xxxx"}},
             {seLineSelect2DGridRows, {"....", "....", "....", "...."}}}) {
        seUnselect2DGridCells();
        select({-5, 75});
        EXPECT_EQ(NodeSelection(), expected);
    }
}

TEST_F(GridSelectionTest, ActivateAndInactivateSelected) {
    std::vector<int> unmarked;
    seUnmark2DGridElementHook() = [&unmarked](const fdgridrecord &, int a_index) {
        unmarked.push_back(a_index);
    };
    int interpolations = 0;
    fdBackgroundInterpolationHook() = [&interpolations](fdgridrecord *) { ++interpolations; };

    Cell(1, 1).active = false;
    Cell(1, 1).selected = Cell(2, 2).selected = true;
    seActivateSelected2DGridCells();
    EXPECT_TRUE(Cell(1, 1).active);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"x..", ".x.", "..."}));
    EXPECT_EQ(interpolations, 1);
    seInactivateSelected2DGridCells();
    EXPECT_FALSE(Cell(1, 1).active || Cell(2, 2).active);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"...", "...", "..."}));
    EXPECT_EQ(unmarked, (std::vector<int>{1, 5}));

    // A node takes the cells around it, and the nodes left without an active
    // cell, with it; activated again it brings back only the cells whose
    // corners are all active.
    MakeMeshCentred();
    for (fdcellrec *cell : fdGetActiveGrid()->cells)
        cell->active = true;
    unmarked.clear();
    Node(2, 2).selected = true;
    seInactivateSelected2DGridCells();
    EXPECT_FALSE(Cell(1, 1).active || Cell(1, 2).active || Cell(2, 1).active || Cell(2, 2).active);
    EXPECT_TRUE(Cell(1, 3).active && Cell(3, 3).active);
    EXPECT_FALSE(Node(1, 1).active || Node(1, 2).active || Node(2, 1).active);
    EXPECT_TRUE(Node(1, 3).active);
    EXPECT_EQ(unmarked, (std::vector<int>{6}));
    Node(2, 2).selected = true;
    seActivateSelected2DGridCells();
    EXPECT_TRUE(Node(2, 2).active && Cell(2, 2).active);
    EXPECT_FALSE(Cell(1, 1).active || Cell(1, 2).active || Cell(2, 1).active);
    EXPECT_FALSE(Node(2, 2).selected);
    EXPECT_EQ(interpolations, 1);

    seUnmark2DGridElementHook() = nullptr;
    fdBackgroundInterpolationHook() = nullptr;
}

TEST_F(GridSelectionTest, EditMenuSelectionsReachTheGridTools) {
    seSelectAllForTool(41);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"xxx", "xxx", "xxx"}));
    seUnselect2DGridCells();
    // Cell tool: the centres inside; column tool: each column once.
    const std::vector<Pt2i> topLeft{{1, 71}, {19, 71}, {19, 89}, {1, 89}};
    sePolygonSelectForTool(40, topLeft);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"xx.", "xx.", "..."}));
    sePolygonSelectForTool(42, topLeft);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"...", "...", "xx."}));
}

TEST_F(GridSelectionTest, GridToolsClickDragAndCtrlDragWithShiftKeepingTheSelection) {
    seDragSelectionBoxHook() = [](const Pt2i &, Pt2i &a_corner1, Pt2i &a_corner2) {
        a_corner1 = {1, 71};
        a_corner2 = {29, 79};
    };
    seTrackSelectionLineHook() = [](const Pt2i &, Pt2i &a_end) {
        a_end = {5, 98};
        return true;
    };
    gagerec *dragged = nullptr;
    struct Case {
        int tool, keyFlags;
        bool drag;
        std::vector<std::string> expected;
    };
    Cell(3, 3).selected = true;
    // The box covers the top row's centres; the line runs down column 1.
    for (const Case &c : std::vector<Case>{{40, 0, false, {"x..", "...", "..."}},
                                           {40, 4, true, {"xxx", "...", "..."}},
                                           {41, 4, true, {"...", "...", "..."}},
                                           {42, 8, true, {"x..", "x..", "x.."}},
                                           {41, 4, false, {".xx", "x..", "x.."}}}) {
        EXPECT_TRUE(seGridGageToolLeftButton(c.tool, {5, 75}, c.keyFlags, c.drag, dragged));
        EXPECT_EQ(Selection(), c.expected) << c.tool << " " << c.keyFlags << " " << c.drag;
    }
    seDragSelectionBoxHook() = nullptr;
}
