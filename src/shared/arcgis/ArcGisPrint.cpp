#include "shared/arcgis/ArcGisPrint.h"

namespace {
ArcGisPrintState &MutableArcGisPrintState() {
    static ArcGisPrintState state;
    return state;
}
} // namespace

const ArcGisPrintState &GetArcGisPrintState() { return MutableArcGisPrintState(); }

void ArcGisPrintBegin(zyl::opengl::GlBits *bits) {
    ArcGisPrintState &state = MutableArcGisPrintState();
    state.target = bits;
    state.active = true;
}

void ArcGisPrintTile(int x, int y, int width, int height) {
    ArcGisPrintState &state = MutableArcGisPrintState();
    state.tileX = x;
    state.tileY = y;
    state.tileWidth = width;
    state.tileHeight = height;
}

void ArcGisPrintEnd() {
    ArcGisPrintState &state = MutableArcGisPrintState();
    state.active = false;
    state.target = nullptr;
}

int ArcGisRenderLayersForPrint(zyl::opengl::GlBits *, const zyl::opengl::FixedSize *) { return 0; }
