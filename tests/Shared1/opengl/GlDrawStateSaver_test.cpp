#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/graphics/gl/grDrawBuffer.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using yvd_test::GlInteger;
using DrawStateSaverTest = yvd_test::GlCanvasTest;

bool DepthTest() { return glIsEnabled(GL_DEPTH_TEST) == GL_TRUE; }

TEST_F(DrawStateSaverTest, SwitchesOnlyWhatItIsAskedToAndPutsItBack) {
    grSetDrawTarget(1, 0);
    struct Case {
        int buffer, mode;
        bool force;
        bool backDuring;
        int modeDuring;
        bool depthDuring;
    };
    const Case cases[] = {
        {2, 3, true, true, 0, true},   {0, 3, true, false, 0, false}, {2, 1, true, true, 1, false},
        {0, 1, true, false, 1, false}, {1, 1, true, true, 1, false},  {2, 0, true, true, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.buffer) + "," + std::to_string(c.mode));
        {
            GlDrawStateSaver saver;
            saver.Set(c.buffer, c.mode, c.force);
            EXPECT_EQ(grIsBackBuffer(), c.backDuring);
            EXPECT_EQ(vwGetViewMode(), c.modeDuring);
            EXPECT_EQ(DepthTest(), c.depthDuring);
        }
        EXPECT_TRUE(grIsBackBuffer());
        EXPECT_EQ(vwGetViewMode(), 0);
        EXPECT_EQ(GlInteger(GL_MODELVIEW_STACK_DEPTH), 1);
        EXPECT_EQ(GlInteger(GL_PROJECTION_STACK_DEPTH), 1);
        if (c.mode != 3) {
            EXPECT_EQ(GlInteger(GL_MATRIX_MODE), GL_MODELVIEW);
        }
    }
}

TEST_F(DrawStateSaverTest, LeavesAnUnforcedStateThatIsAlreadySet) {
    grSetDrawTarget(0, 0);
    GlDrawStateSaver saver;
    saver.Set(0, 3, false);
    EXPECT_FALSE(DepthTest());
    grSetDrawBuffer(1);
    saver.Restore();
    EXPECT_TRUE(grIsBackBuffer()); // nothing was saved, so nothing is put back
}

TEST_F(DrawStateSaverTest, ASecondSetKeepsTheFirstSavedState) {
    grSetDrawTarget(1, 0);
    GlDrawStateSaver saver;
    saver.Set(0, 1, true);
    saver.Set(1, 0, true);
    EXPECT_TRUE(grIsBackBuffer());
    EXPECT_EQ(vwGetViewMode(), 0);
    grSetDrawTarget(0, 1);
    saver.Restore();
    EXPECT_TRUE(grIsBackBuffer());
    EXPECT_EQ(vwGetViewMode(), 0);
    EXPECT_EQ(GlInteger(GL_PROJECTION_STACK_DEPTH), 1);
}

TEST_F(DrawStateSaverTest, RestoresWhenAnExceptionPasses) {
    grSetDrawTarget(1, 0);
    try {
        GlDrawStateSaver saver;
        saver.Set(0, 1, true);
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_TRUE(grIsBackBuffer());
    EXPECT_EQ(vwGetViewMode(), 0);
    EXPECT_EQ(GlInteger(GL_MODELVIEW_STACK_DEPTH), 1);
}

TEST_F(DrawStateSaverTest, AViewInPixelModeTwoComesBackInModeZero) {
    ASSERT_EQ(vwGetViewMode(), 2); // a reset view
    {
        GlDrawStateSaver saver;
        saver.Set(2, 1, true);
    }
    EXPECT_EQ(vwGetViewMode(), 0);
}

} // namespace
