#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the frame's panes do for the frame's pane messages. Each pane puts in
// its part when it is made; a part left empty does nothing.
struct FramePaneServices {
    std::function<void()> clearMetadata;
    std::function<void(const void *object, int kind)> showMetadata;
    // A null item shows no properties.
    std::function<void(const void *item)> showProperties;
    std::function<void()> refreshTimeSteps;
    std::function<void()> refreshProperties;
    // The two label texts of the Units bar.
    std::function<void(const std::string &xy, const std::string &z)> setUnitsLabels;
};
FramePaneServices &frameGetPaneServices();

// The frame's handling of the pane messages: the metadata pane (1528), the
// properties pane (1529, 1532, 1533) and the units labels (1787, from the
// current coordinate system). False for any other message.
bool frameHandlePaneMessage(int message, std::intptr_t wParam, std::intptr_t lParam);
