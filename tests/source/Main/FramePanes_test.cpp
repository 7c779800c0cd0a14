#include "source/Main/FramePanes.h"

#include "Shared1/latlon/LaLatlon.h"
#include "shared/mfc/AppServices.h"
#include "source/Main/FrameSenders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The senders reach recording panes through the frame's handling.
class FramePanesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FrameMessageHook() = [](int message, std::intptr_t wParam, std::intptr_t lParam) {
            return frameHandlePaneMessage(message, wParam, lParam) ? 0 : -1;
        };
        FramePaneServices &panes = frameGetPaneServices();
        panes.clearMetadata = [this] { calls.push_back("clear metadata"); };
        panes.showMetadata = [this](const void *object, int kind) {
            calls.push_back("metadata " + std::to_string(object == &m_object) + " kind " +
                            std::to_string(kind));
        };
        panes.showProperties = [this](const void *item) {
            calls.push_back(item ? "properties of item" : "no properties");
        };
        panes.refreshTimeSteps = [this] { calls.push_back("time steps"); };
        panes.setUnitsLabels = [this](const std::string &xy, const std::string &z) {
            calls.push_back(xy + " | " + z);
        };
    }
    void TearDown() override {
        FrameMessageHook() = nullptr;
        frameGetPaneServices() = FramePaneServices();
    }

    int m_object = 0;
    std::vector<std::string> calls;
};

TEST_F(FramePanesTest, MetadataIsClearedFirstAndShownOnlyForAnObject) {
    frameUpdateMetadataBar(nullptr, 3);
    frameUpdateMetadataBar(&m_object, 7);
    const std::vector<std::string> expected = {"clear metadata", "clear metadata",
                                               "metadata 1 kind 7"};
    EXPECT_EQ(calls, expected);
}

TEST_F(FramePanesTest, PropertiesAndTimeStepsReachTheirPane) {
    frameShowItemProperties(&m_object);
    frameShowItemProperties(nullptr);
    frameRefreshTimeSteps();
    EXPECT_EQ(appSendFrameMessage(1533), 0) << "no pane part: nothing happens";
    const std::vector<std::string> expected = {"properties of item", "no properties", "time steps"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(frameHandlePaneMessage(1531, 0, 0)) << "not a pane message";
}

TEST_F(FramePanesTest, UnitsLabelsFollowTheCurrentVerticalUnits) {
    zyl::LaCoordinateSystem &current = zyl::LaLatlon::CurrentCoordSys();
    const auto oldUnits = current.VertUnits();
    current.SetVertUnits(1);
    frameRefreshUnitsLabels();
    current.SetVertUnits(oldUnits);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("XY Units: ", 0), 0u) << calls[0];
    EXPECT_NE(calls[0].find(" | Z Units: Feet"), std::string::npos) << calls[0];
}

} // namespace
