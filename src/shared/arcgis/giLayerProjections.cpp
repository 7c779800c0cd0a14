#include "shared/arcgis/giLayerProjections.h"

GiLayerProjectionProvider &giGetLayerProjectionProvider() {
    static GiLayerProjectionProvider provider;
    return provider;
}

bool giAnyLayerHasProjection() {
    const auto &any = giGetLayerProjectionProvider().anyLayerHasProjection;
    return any && any();
}

void giApplyDisplayProjectionToLayers(const zyl::LaCoordinateSystem &a_existing, bool a_ask) {
    if (const auto &apply = giGetLayerProjectionProvider().applyDisplayProjection)
        apply(a_existing, a_ask);
}
