#include "shared/graphics/gl/grShapes.h"

#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/opengl/LightingModel.h"
#include "Shared1/opengl/Segregated1dTexture.h"
#include "shared/graphics/gl/grPen.h"

#include <GL/gl.h>
#include <GL/glu.h>

void grFrameEllipse(int x, int y, int w, int h) {
    const auto *device = grGetCurrentDevice();
    if (!device || !device->HasContext() || w == 0)
        return;
    grSetPrimitive(0);
    GLUquadric *quadric = gluNewQuadric();
    gluQuadricDrawStyle(quadric, GLU_LINE);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(static_cast<float>(x + w / 2), static_cast<float>(y + h / 2), 0);
    glScalef(1, static_cast<float>(h) / static_cast<float>(w), 1);
    gluDisk(quadric, w * 0.5, w * 0.5, 40, 1);
    gluDeleteQuadric(quadric);
    glPopMatrix();
}

namespace {

int PolygonBatchCode(int n, bool filled) {
    const int filledCode = n == 3 ? 4 : n == 4 ? 6 : 8;
    return filled ? filledCode : filledCode + 1;
}

void PenColorWithAlpha(const zyl::Color4 &colour) {
    glColor4ub(colour.r, colour.g, colour.b, zyl::opengl::GlState().penAlpha);
}

zyl::zyl_graphics::Segregated1dTexture *BoundContourTexture() {
    const auto &texture = zyl::opengl::GlState().contourTexture;
    return texture && texture->IsBound() ? texture.get() : nullptr;
}

// One polygon batch: a bound contour texture colours it (white, modulated)
// and always fills it; otherwise colour mode 1 gives the polygon colours[0]
// and modes above 1 a colour per vertex. Flat shading takes normals[n] for
// the face, smooth shading one normal per vertex.
template <typename EmitVertex>
void DrawPolygonBatch(int n, const Pt3d *normals, int colourMode, const zyl::Color4 *colours,
                      bool filled, EmitVertex emitVertex) {
    const bool textured = BoundContourTexture() != nullptr;
    grSetPrimitive(PolygonBatchCode(n, filled || textured));
    if (textured)
        glColor4ub(255, 255, 255, zyl::opengl::GlState().penAlpha);
    else if (colourMode == 1 && colours)
        PenColorWithAlpha(colours[0]);
    const bool smooth = zyl::opengl::LightingModel::Instance().IsSmooth();
    if (normals && !smooth)
        glNormal3d(normals[n].x, normals[n].y, normals[n].z);
    for (int i = 0; i < n; ++i) {
        if (!textured && colourMode > 1 && colours)
            PenColorWithAlpha(colours[i]);
        if (normals && smooth)
            glNormal3d(normals[i].x, normals[i].y, normals[i].z);
        emitVertex(i);
    }
    grSetPrimitive(0);
}

void EmitPenVertex(const Pt3d &point) {
    grAddToListExtents(point);
    const Pt3d view = grPenViewPoint(point);
    glVertex3d(view.x, view.y, view.z);
}

} // namespace

void grDrawPolygon3D(int n, const Pt3d *points, const Pt3d *normals, int colourMode,
                     const zyl::Color4 *colours, bool useNormals, bool filled) {
    DrawPolygonBatch(n, useNormals ? normals : nullptr, colourMode, colours, filled,
                     [&](int i) { EmitPenVertex(points[i]); });
}

void grDrawContourPolygon3D(int n, const double (*points)[4], const Pt3d *normals, int colourMode,
                            const zyl::Color4 *colours, int, bool filled) {
    const auto *texture = BoundContourTexture();
    if (texture && zyl::opengl::GlState().openPrimitive == 0)
        glDisable(GL_TEXTURE_GEN_S);
    DrawPolygonBatch(n, normals, colourMode, colours, filled, [&](int i) {
        if (texture)
            glTexCoord1d(texture->FindLocationInTexture(points[i][3]));
        EmitPenVertex(Pt3d(points[i][0], points[i][1], points[i][2]));
    });
}

void grDrawContourTriangles3D(std::size_t count, const std::array<double, 4> *corners) {
    const auto *texture = BoundContourTexture();
    if (!texture) {
        for (std::size_t i = 0; i < count; ++i) {
            const double triangle[3][4] = {
                {corners[3 * i][0], corners[3 * i][1], corners[3 * i][2], corners[3 * i][3]},
                {corners[3 * i + 1][0], corners[3 * i + 1][1], corners[3 * i + 1][2],
                 corners[3 * i + 1][3]},
                {corners[3 * i + 2][0], corners[3 * i + 2][1], corners[3 * i + 2][2],
                 corners[3 * i + 2][3]}};
            grDrawContourPolygon3D(3, triangle, nullptr, 0, nullptr, 0, true);
        }
        return;
    }
    if (zyl::opengl::GlState().openPrimitive == 0)
        glDisable(GL_TEXTURE_GEN_S);
    grSetPrimitive(PolygonBatchCode(3, true));
    glColor4ub(255, 255, 255, zyl::opengl::GlState().penAlpha);
    for (std::size_t i = 0; i < 3 * count; ++i) {
        glTexCoord1d(texture->FindLocationInTexture(corners[i][3]));
        EmitPenVertex(Pt3d(corners[i][0], corners[i][1], corners[i][2]));
    }
    grSetPrimitive(0);
}

void grSetContourTexture(std::shared_ptr<zyl::zyl_graphics::Segregated1dTexture> texture) {
    zyl::opengl::GlState().contourTexture = std::move(texture);
}

int grBeginContourTexture() {
    grSetPrimitive(0);
    if (const auto &texture = zyl::opengl::GlState().contourTexture)
        texture->Bind();
    return 1;
}

void grEndContourTexture() {
    grSetPrimitive(0);
    if (const auto &texture = zyl::opengl::GlState().contourTexture)
        texture->Unbind();
}
