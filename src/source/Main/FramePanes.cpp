#include "source/Main/FramePanes.h"

#include "Shared1/latlon/LaLatlon.h"
#include "source/Main/FrameSenders.h"

FramePaneServices &frameGetPaneServices() {
    static FramePaneServices services;
    return services;
}

bool frameHandlePaneMessage(int message, std::intptr_t wParam, std::intptr_t lParam) {
    const FramePaneServices &panes = frameGetPaneServices();
    const auto *object = reinterpret_cast<const void *>(lParam);
    switch (message) {
    case frame_messages::kUpdateMetadataBar:
        if (panes.clearMetadata)
            panes.clearMetadata();
        if (object && panes.showMetadata)
            panes.showMetadata(object, static_cast<int>(wParam));
        return true;
    case frame_messages::kShowItemProperties:
        if (panes.showProperties)
            panes.showProperties(object);
        return true;
    case frame_messages::kRefreshTimeSteps:
        if (panes.refreshTimeSteps)
            panes.refreshTimeSteps();
        return true;
    case frame_messages::kRefreshProperties:
        if (panes.refreshProperties)
            panes.refreshProperties();
        return true;
    case frame_messages::kRefreshUnitsLabels: {
        const auto [xy, z] = frameUnitsLabelTexts(zyl::LaCurrentHorizUnits(),
                                                  zyl::LaLatlon::CurrentCoordSys().VertUnits());
        if (panes.setUnitsLabels)
            panes.setUnitsLabels(xy, z);
        return true;
    }
    default:
        return false;
    }
}
