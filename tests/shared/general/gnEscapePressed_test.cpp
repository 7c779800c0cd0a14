#include "shared/general/gnEscapePressed.h"

#include <gtest/gtest.h>

TEST(gnEscapePressed, FollowsTheKeyHook) {
    EXPECT_EQ(gnEscapePressed(), 0);
    bool down = true;
    gnEscapeKeyHook = [&] { return down; };
    EXPECT_EQ(gnEscapePressed(), -1);
    down = false;
    EXPECT_EQ(gnEscapePressed(), 0);
    gnEscapeKeyHook = nullptr;
}
