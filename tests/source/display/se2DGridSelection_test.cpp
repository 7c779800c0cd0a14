#include "source/display/se2DGridSelection.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/general/gen_messages.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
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
        fdSetActiveGrid(std::move(grid));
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
    }

    fdcellrec &Cell(int i, int j) { return *fdGetCell(fdGetActiveGrid(), i, j); }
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
