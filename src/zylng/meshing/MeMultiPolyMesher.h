#pragma once
// Meshes every polygon of an input in turn and joins the meshes into one: a
// point that neighbouring polygons share is held once.
#include "zylng/geometry/Pt.h"
#include "zylng/misc/Observer.h"

#include <memory>
#include <vector>

namespace zyl {

struct MeMultiPolyMesherInput;

class MeMultiPolyMesher {
  public:
    static std::shared_ptr<MeMultiPolyMesher> New();
    // On success the joined mesh replaces both lists (three point indices per
    // counter-clockwise triangle). On a refused input or a polygon that
    // cannot be meshed, logged, false and both lists stay.
    virtual bool MeshIt(const MeMultiPolyMesherInput &a_input, std::vector<Pt3d> &a_points,
                        std::vector<int> &a_triangles) = 0;
    virtual void SetObserver(std::shared_ptr<Observer> a_observer) = 0;
    virtual ~MeMultiPolyMesher() = default;
};

} // namespace zyl
