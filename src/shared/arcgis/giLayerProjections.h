#pragma once

#include <functional>

namespace zyl {
class LaCoordinateSystem;
}

// The projections of the project's shapefile layers, as the display
// projection commands need them. The layer list installs its provider;
// without one the project has no layers.
struct GiLayerProjectionProvider {
    std::function<bool()> anyLayerHasProjection;
    std::function<void(const zyl::LaCoordinateSystem &a_existing, bool a_ask)>
        applyDisplayProjection;
};
GiLayerProjectionProvider &giGetLayerProjectionProvider();

// True when a shapefile layer has a defined coordinate system.
bool giAnyLayerHasProjection();
// Brings the layers into the current display system; layers without a
// projection get a_existing or the current system, asked once when a_ask.
void giApplyDisplayProjectionToLayers(const zyl::LaCoordinateSystem &a_existing, bool a_ask);
