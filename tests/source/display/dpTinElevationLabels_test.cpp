#include "source/display/dpTinElevationLabels.h"

#include "shared/view/vwViewTransform.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(TinElevationLabels, EveryVertexShowsItsElevationWithTwoDecimalsAtItsScreenPoint) {
    const vwViewTransform saved = vwCurrentView();
    vwCurrentView().scaleY = -1;
    vwCurrentView().offsetY = 100;
    tinrecord tin;
    yvd_test::AddTinVertices(tin, {{10, 20, 7}, {30, 40, -2.5}});
    const auto labels = dpTinVertexElevationLabels(tin);
    ASSERT_EQ(labels.size(), 2u);
    // The list runs from its head, which holds the vertex added last.
    std::vector<std::string> texts{labels[0].text, labels[1].text};
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"-2.50", "7.00"}));
    for (const auto &label : labels) {
        const Pt3d expected = label.text == "7.00" ? Pt3d(10, 80, 0) : Pt3d(30, 60, 0);
        EXPECT_EQ(label.anchor, expected);
        EXPECT_EQ(std::pair(label.dx, label.dy), std::pair(0, 0));
    }
    yvd_test::ClearTin(tin);
    vwCurrentView() = saved;
}

} // namespace
