#include "Shared1/opengl/View.h"
#include "shared/general/gnEscapePressed.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/gl/DemCellDrawing.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace {

using yvd_test::CountGlCalls;
using yvd_test::GlCallLog;
using yvd_test::GlPixel;
using yvd_test::StartGlCallLog;
using Pixel = std::array<unsigned char, 4>;

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};

// Cells centred 100 to 120 and 200 to 220, shown two pixels a unit: the
// centre of cell (c, r) is pixel (10 + 20c, 10 + 20r). NODATA cells (1, 1)
// and (2, 0); depression cells (1, 2) and (2, 1).
class DemCellDrawingTest : public yvd_test::GlCanvasTest {
  protected:
    DemCellDrawingTest() : GlCanvasTest(60, 60) {
        zyl::dem::SetActiveDem(
            zyl::dem::AddDem(dem_edit_test::GridDem({"1 2~ 3", "4 . 6~", "7 8 ."}), false));
        vwFitViewToBox(1, true, 95, 195, -10, 125, 225, 10, false);
        yvd_test::StartInkPicture();
        g_demnodatacellatt.color = {255, 0, 0, 0};
        g_demdepressioncellatt.color = {0, 255, 0, 0};
    }
    ~DemCellDrawingTest() override {
        zyl::dem::DeleteAllDems();
        gnEscapeKeyHook = nullptr;
    }

    static Pixel CellPixel(int c, int r) { return GlPixel(10 + 20 * c, 10 + 20 * r); }

    // The z of every vertex drawn, in view coordinates.
    static std::vector<double> VertexHeights() {
        std::vector<double> heights;
        for (const auto &call : GlCallLog()) {
            if (call.rfind("glVertex3d(", 0) != 0)
                continue;
            heights.push_back(std::stod(call.substr(call.rfind(',') + 1)));
        }
        return heights;
    }
};

TEST_F(DemCellDrawingTest, NodataCellsFillTheirSquaresOnly) {
    StartGlCallLog();
    EXPECT_EQ(dmDrawNodataCells(), 1);
    EXPECT_EQ(CountGlCalls("glVertex3d"), 8);
    EXPECT_EQ(CellPixel(1, 1), kRed);
    EXPECT_EQ(CellPixel(2, 0), kRed);
    // Edges of the square, and the active neighbours.
    EXPECT_EQ(GlPixel(21, 21), kRed);
    EXPECT_EQ(GlPixel(38, 38), kRed);
    EXPECT_EQ(GlPixel(18, 30), kBlack);
    EXPECT_EQ(CellPixel(0, 0), kBlack);
    EXPECT_EQ(CellPixel(1, 2), kBlack);
}

TEST_F(DemCellDrawingTest, DepressionCellsAtTheirStoredElevation) {
    StartGlCallLog();
    EXPECT_EQ(dmDrawDepressionCells(), 1);
    EXPECT_EQ(CellPixel(1, 2), kGreen);
    EXPECT_EQ(CellPixel(2, 1), kGreen);
    EXPECT_EQ(CellPixel(1, 1), kBlack);
    const double offsetZ = vwGetViewOffset().z;
    const double low = 2 - offsetZ, high = 6 - offsetZ; // column 1 before column 2
    EXPECT_EQ(VertexHeights(), (std::vector<double>{low, low, low, low, high, high, high, high}));
}

TEST_F(DemCellDrawingTest, OnlyTheVisibleCellsOfAPlanView) {
    vwFitViewToBox(1, true, 112, 202, -10, 118, 208, 10, false);
    StartGlCallLog();
    EXPECT_EQ(dmDrawNodataCells(), 1);
    EXPECT_EQ(CountGlCalls("glVertex3d"), 8) << "cells (1, 1) and (2, 0) both touch the view";
    vwFitViewToBox(1, true, 96, 202, -10, 108, 214, 10, false);
    StartGlCallLog();
    EXPECT_EQ(dmDrawNodataCells(), 1);
    EXPECT_EQ(CountGlCalls("glVertex3d"), 4) << "cell (2, 0) lies outside";
}

TEST_F(DemCellDrawingTest, EscapeIsTestedOncePerColumnAndStopsWithZero) {
    int tests = 0;
    gnEscapeKeyHook = [&tests] {
        ++tests;
        return false;
    };
    EXPECT_EQ(dmDrawDepressionCells(), 1);
    EXPECT_EQ(tests, 3);

    gnEscapeKeyHook = [&tests] { return ++tests > 5; };
    StartGlCallLog();
    EXPECT_EQ(dmDrawNodataCells(), 0);
    EXPECT_EQ(CountGlCalls("glVertex3d"), 4) << "column 1 drawn before Escape in column 2";
}

TEST_F(DemCellDrawingTest, NothingToDrawWithoutAnActiveDem) {
    zyl::dem::DeleteAllDems();
    StartGlCallLog();
    EXPECT_EQ(dmDrawNodataCells(), 0);
    EXPECT_EQ(dmDrawDepressionCells(), 0);
    EXPECT_TRUE(GlCallLog().empty());
}

} // namespace
