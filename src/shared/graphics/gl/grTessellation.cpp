#include "shared/graphics/gl/grTessellation.h"

#include "Shared1/lighting/GlobalLighting.h"
#include "Shared1/opengl/DisplayList.h"
#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grPen.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <deque>

namespace {

using TessVertex = std::array<double, 3>;

// A deque keeps its elements where they are while it grows.
std::deque<TessVertex> &CombinedTessVertices() {
    static std::deque<TessVertex> vertices;
    return vertices;
}

void GLAPIENTRY TessBegin(GLenum type) { glBegin(type); }
void GLAPIENTRY TessVertex3dv(void *data) { glVertex3dv(static_cast<const GLdouble *>(data)); }
void GLAPIENTRY TessEnd() { glEnd(); }
void GLAPIENTRY TessIgnoreError(GLenum) {}
void GLAPIENTRY TessCombine(GLdouble coordinates[3], void *[4], GLfloat[4], void **out) {
    auto &vertices = CombinedTessVertices();
    vertices.push_back({coordinates[0], coordinates[1], coordinates[2]});
    *out = vertices.back().data();
}

void TessRing(GLUtesselator *tess, const std::vector<Pt3d> &ring,
              const std::vector<double> &normals, double meanZ, bool growListExtents,
              bool subtractOffset, std::vector<TessVertex> &coordinates,
              std::vector<TessVertex> &data) {
    gluTessBeginContour(tess);
    const bool withNormals = normals.size() >= 3 * ring.size();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (withNormals)
            gluTessNormal(tess, normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]);
        Pt3d own = ring[i];
        Pt3d flat(own.x, own.y, meanZ);
        if (growListExtents && zyl::opengl::GlState().openList)
            zyl::opengl::GlState().openList->AddPoint(own);
        if (subtractOffset) {
            vwSubtractViewOffset(own);
            vwSubtractViewOffset(flat);
        }
        coordinates.push_back({flat.x, flat.y, flat.z});
        data.push_back({own.x, own.y, own.z});
        gluTessVertex(tess, coordinates.back().data(), data.back().data());
    }
    gluTessEndContour(tess);
}

} // namespace

void grSetTessCallbacks(GLUtesselator *tess) {
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(TessBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(TessVertex3dv));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(TessEnd));
    gluTessCallback(tess, GLU_TESS_ERROR, reinterpret_cast<_GLUfuncptr>(TessIgnoreError));
    gluTessCallback(tess, GLU_TESS_COMBINE, reinterpret_cast<_GLUfuncptr>(TessCombine));
}

void grClearCombinedVertices() { std::deque<TessVertex>().swap(CombinedTessVertices()); }

void grDrawPolygonWithHoles(const std::vector<Pt3d> &outer, const std::vector<double> &outerNormals,
                            const std::vector<std::vector<Pt3d>> &holes,
                            const std::vector<std::vector<double>> &holeNormals, bool filled) {
    if (outer.size() < 2)
        return;
    grSetPrimitive(0);
    glPolygonMode(GL_FRONT_AND_BACK, filled ? GL_FILL : GL_LINE);
    GLUtesselator *tess = gluNewTess();
    if (!filled)
        gluTessProperty(tess, GLU_TESS_BOUNDARY_ONLY, GL_TRUE);
    grSetTessCallbacks(tess);
    grTessellatePolygon(tess, outer, outerNormals, holes, holeNormals, false);
    gluDeleteTess(tess);
}

void grTessellatePolygon(GLUtesselator *tess, const std::vector<Pt3d> &outer,
                         const std::vector<double> &outerNormals,
                         const std::vector<std::vector<Pt3d>> &holes,
                         const std::vector<std::vector<double>> &holeNormals,
                         bool coordinatesInViewSpace) {
    if (!tess || outer.size() < 2)
        return;
    std::size_t total = outer.size();
    for (const auto &hole : holes)
        total += hole.size();
    // GLU keeps the addresses until the polygon ends, so neither buffer may grow.
    std::vector<TessVertex> coordinates, data;
    coordinates.reserve(total);
    data.reserve(total);
    double meanZ = 0;
    for (const Pt3d &point : outer)
        meanZ += point.z;
    meanZ /= static_cast<double>(outer.size());

    const bool subtractOffset = !coordinatesInViewSpace && vwHasCurrentView();
    gluTessBeginPolygon(tess, nullptr);
    TessRing(tess, outer, outerNormals, meanZ, true, subtractOffset, coordinates, data);
    static const std::vector<double> noNormals;
    for (std::size_t h = 0; h < holes.size(); ++h)
        TessRing(tess, holes[h], h < holeNormals.size() ? holeNormals[h] : noNormals, meanZ, false,
                 subtractOffset, coordinates, data);
    gluTessEndPolygon(tess);
    grClearCombinedVertices();
}

void grNormalize(Pt3d &vector) {
    double length = std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z);
    if (length == 0)
        length = 1;
    for (double *c : {&vector.x, &vector.y, &vector.z}) {
        *c /= length;
        if (std::fabs(*c) < 1e-7)
            *c = 0;
    }
}

void grTriangleNormal(const Pt3d &p0, const Pt3d &p1, const Pt3d &p2, Pt3d &normal) {
    const Pt3d a(p0.x - p1.x, p0.y - p1.y, p0.z - p1.z);
    const Pt3d b(p0.x - p2.x, p0.y - p2.y, p0.z - p2.z);
    normal = Pt3d(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    grNormalize(normal);
}

void grTriangleNormalOf(const Pt3d *points, Pt3d &normal) {
    grTriangleNormal(points[0], points[1], points[2], normal);
}

void grSetMaterialDefaults(bool lightingOff) {
    static const GLfloat black[4] = {0, 0, 0, 1};
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 0);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, black);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
    if (lightingOff)
        zyl::GlobalLighting::Instance()->GetLighting()->SetEnable(false);
}
