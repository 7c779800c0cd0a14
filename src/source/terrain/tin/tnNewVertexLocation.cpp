#include "source/terrain/tin/tnNewVertexLocation.h"

#include "shared/general/gen_messages.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/display/dpConfirmValue.h"
#include "source/display/seClearAllSelections.h"
#include "source/terrain/dem/DemServices.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/tnOptions.h"
#include "zylng/geometry/geoms.h"
#include "zylng/interpolate/InterpIdw.h"

#include <memory>
#include <vector>

namespace {

// The value at (x, y) of inverse-distance weighting over the gradient
// planes fitted at the vertices.
double nvzExtrapolate(const vertexset &vertices, double x, double y) {
    constexpr int kNearest = 16;
    auto points = std::make_shared<std::vector<Pt3d>>();
    auto values = std::make_shared<std::vector<float>>();
    for (const vertexrec *v = vertices.head; v; v = v->next) {
        points->emplace_back(v->x, v->y, v->z);
        values->push_back(static_cast<float>(v->z));
    }
    const auto idw = zyl::InterpIdw::New();
    idw->SetPts(points, true);
    idw->SetScalars(values);
    idw->SetSearchOpts(kNearest, false);
    idw->SetNodalFunction(zyl::GradientPlane, kNearest, false, nullptr);
    return idw->InterpToPt(Pt3d(x, y, 0));
}

double nvzFromSurfaces(double x, double y) {
    const TinOptions &options = tnOptions();
    const bool haveDem = dmHaveActiveDem();
    double z = options.defaultZ;
    if (haveDem) {
        const DemPointElevation onDem = dmDemElevationAtPoint(x, y, options.defaultZ);
        if (!onDem.noValue)
            z = onDem.z;
    }
    const tinrecord *tin = tnGetActiveTin();
    if (haveDem || !tin || !tin->triangles.head)
        return z;
    bool outside = true;
    const trianglerec *holding = tnFindTriangleLinear(tin->triangles, x, y, outside);
    if (!outside && options.interpolateZOnInterior) {
        double a, b, c, d;
        tnComputeTriangleWeights(holding, a, b, c, d);
        return -(a * x + b * y + d) / c;
    }
    if (outside && options.extrapolateZOnExterior)
        return nvzExtrapolate(tin->vertices, x, y);
    return z;
}

} // namespace

bool tnChooseNewVertexZ(double x, double y, int confirmKind, double &z) {
    const TinOptions &options = tnOptions();
    if (options.digitizingMode) {
        z = options.digitizingZ;
        return true;
    }
    z = nvzFromSurfaces(x, y);
    return !options.confirmZ || !dpConfirmValue(z, confirmKind);
}

bool tnLocateNewVertex(const Pt2i &screen, const vertexset &vertices, trianglelist *triangles,
                       int confirmKind, Pt3d &location) {
    seClearAllSelections(false);
    if (vwIsPointHidden(screen, location)) {
        gnBeep();
        return false;
    }
    if (vertices.head) {
        vertexrec *nearest = nullptr;
        trianglelist none;
        tnFindNearestVertex(vertices, triangles ? *triangles : none, location.x, location.y,
                            nearest);
        if (gmEqualPointsXY(nearest->x, nearest->y, location.x, location.y)) {
            gnShowMessage(gnMessageWarning, "Vertex already exists at that location.", false);
            return false;
        }
    }
    return tnChooseNewVertexZ(location.x, location.y, confirmKind, location.z);
}
