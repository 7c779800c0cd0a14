#pragma once

namespace zyl::opengl {
class GlBits;
struct FixedSize;
} // namespace zyl::opengl

// Drawing the ArcGIS layers into a printed picture. There are no ArcGIS
// layers yet: the calls keep the target and the tile being drawn, and
// rendering has nothing to do.
struct ArcGisPrintState {
    zyl::opengl::GlBits *target = nullptr;
    bool active = false;
    int tileX = 0;
    int tileY = 0;
    int tileWidth = 0;
    int tileHeight = 0;
};
const ArcGisPrintState &GetArcGisPrintState();

void ArcGisPrintBegin(zyl::opengl::GlBits *bits);
// The tile in target pixels, from the bottom-left corner.
void ArcGisPrintTile(int x, int y, int width, int height);
void ArcGisPrintEnd();
// 0 when there is nothing to render or it was rendered; non-zero when the
// layers' picture could not be made.
int ArcGisRenderLayersForPrint(zyl::opengl::GlBits *bits, const zyl::opengl::FixedSize *size);
