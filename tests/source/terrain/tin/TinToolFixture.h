#pragma once

#include "shared/view/vwViewTransform.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnOptions.h"
#include "support/CapturedMessages.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tin_tool_test {

// An active TIN in a plan view of 10 pixels per unit, with the messages,
// beeps and number prompts recorded; the TIN's invariants are checked at
// the end.
class TinTool : public ::testing::Test {
  protected:
    void SetUp() override {
        tnOptions() = {};
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
        vwSetWindowToWorldConverter([](const Pt2i &window, Pt3d &world) {
            world = Pt3d(window.x / 10.0, window.y / 10.0, 0);
            return true;
        });
        vwCurrentView().scaleX = vwCurrentView().scaleY = 10;
    }
    void TearDown() override {
        if (tin)
            yvd_test::ExpectTinInvariants(*tin);
        tnDeleteAllTins(tnTinList());
        vwSetWindowToWorldConverter(nullptr);
        vwCurrentView() = {};
        tnOptions() = {};
        seClearAllSelections();
    }
    static Pt2i At(double x, double y) {
        return Pt2i(static_cast<int>(std::lround(x * 10)), static_cast<int>(std::lround(y * 10)));
    }
    // The square (0, 0)-(2, 2) of two triangles on the plane z = x + y.
    void MakeSquare() {
        square = yvd_test::AddTinVertices(*tin, {{0, 0, 0}, {0, 2, 2}, {2, 2, 4}, {2, 0, 2}});
        yvd_test::AddTinTriangles(*tin, square, {{0, 1, 2}, {0, 2, 3}});
    }

    yvd_test::CapturedMessages messages;
    tinrecord *tin = nullptr;
    std::vector<vertexrec *> square;
};

} // namespace tin_tool_test
