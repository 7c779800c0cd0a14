#include "source/Main/FrameSenders.h"

#include "shared/mfc/AppServices.h"
#include "shared/mfc/FrameMessages.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameSenders, UnitsLabelsNameFeetOrMetersOnly) {
    const struct {
        int horizontal, vertical;
        const char *xy, *z;
    } cases[] = {{5, 2, "XY Units: Feet", "Z Units: Meters"},
                 {1, 1, "XY Units: Feet", "Z Units: Feet"},
                 {3, 0, "XY Units: ", "Z Units: "}};
    for (const auto &c : cases) {
        const auto [xy, z] = frameUnitsLabelTexts(c.horizontal, c.vertical);
        EXPECT_EQ(xy, c.xy);
        EXPECT_EQ(z, c.z);
    }
}

TEST(FrameSenders, GraphicsWindowQuestionKeepsTheLastAnswerWithoutAFrame) {
    EXPECT_FALSE(frameHasGraphicsWindow()) << "false before any frame";
    int asked = 0;
    FrameMessageHook() = [&asked](int message, std::intptr_t, std::intptr_t) -> std::intptr_t {
        asked += message == frame_messages::kHasGraphicsWindow;
        return 1;
    };
    EXPECT_TRUE(frameHasGraphicsWindow());
    EXPECT_EQ(asked, 1);
    FrameMessageHook() = nullptr;
    EXPECT_TRUE(frameHasGraphicsWindow());
}

} // namespace
