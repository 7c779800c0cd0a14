#include "source/terrain/tin/tnCorrectSplitFlow.h"

#include "TinToolFixture.h"

#include <gtest/gtest.h>

namespace {

using tin_tool_test::TinTool;

using CorrectingSplitFlow = TinTool;

TEST_F(CorrectingSplitFlow, ATinWithoutDrainageKeepsItsTriangles) {
    MakeSquare();
    const trianglerec *first = tin->triangles.head;
    const vertexrec *corners[3] = {first->corner0, first->corner1, first->corner2};
    tnCorrectSplitFlow();
    EXPECT_EQ(first->corner0, corners[0]);
    EXPECT_EQ(first->corner1, corners[1]);
    EXPECT_EQ(first->corner2, corners[2]);
}

} // namespace
