#include "shared/mfc/GraphicsWindowSignal.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphicsWindowSignal, ReachesTheListenersStillConnected) {
    int first = 0, second = 0;
    boost::signals2::scoped_connection firstListener =
        gwGetWindowSignal().connect([&first] { ++first; });
    {
        boost::signals2::scoped_connection secondListener =
            gwGetWindowSignal().connect([&second] { ++second; });
        gwFireWindowSignal();
    }
    gwFireWindowSignal();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

} // namespace
