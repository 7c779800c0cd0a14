#include "zylng/meshing/MeMultiPolyToUGrid.h"

#include "zylng/meshing/MeMultiPolyMesher.h"
#include "zylng/meshing/MeMultiPolyMesherIo.h"
#include "zylng/misc/ZyLog.h"
#include "zylng/ugrid/UGridUtils.h"

#include <vtkCellType.h>
#include <vtkUnstructuredGrid.h>

namespace zyl {
namespace {

class MeMultiPolyToUGridImpl : public MeMultiPolyToUGrid {
  public:
    vtkUnstructuredGrid *GenerateUGrid(const MeMultiPolyMesherInput &a_input) override;
    void SetObserver(std::shared_ptr<Observer> a_observer) override {
        m_observer = std::move(a_observer);
    }

  private:
    std::shared_ptr<Observer> m_observer;
};

vtkUnstructuredGrid *MeMultiPolyToUGridImpl::GenerateUGrid(const MeMultiPolyMesherInput &a_input) {
    std::vector<Pt3d> points;
    std::vector<int> triangles;
    bool meshed = false;
    if (a_input.bias.size() == a_input.oPolys.size() && !a_input.bias.empty()) {
        meshed = MeMultiPolyMesher::New()->MeshIt(a_input, points, triangles);
    } else {
        MeMultiPolyMesherInput input = a_input;
        input.bias.assign(input.oPolys.size(), 1.0);
        meshed = MeMultiPolyMesher::New()->MeshIt(input, points, triangles);
    }
    if (!meshed) {
        ZY_LOG(ZY_SEVERITY::stackable, "Failed to generate mesh from polygons.");
        return nullptr;
    }
    std::vector<int> cells;
    cells.reserve(triangles.size() / 3 * 5);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        cells.insert(cells.end(),
                     {VTK_TRIANGLE, 3, triangles[t], triangles[t + 1], triangles[t + 2]});
    vtkUnstructuredGrid *grid = vtkUnstructuredGrid::New();
    if (!ugBuildUGrid(grid, points, cells, nullptr))
        ZY_LOG(ZY_SEVERITY::stackable, "Unable to create VtkUnstructuredGrid");
    return grid;
}

} // namespace

std::shared_ptr<MeMultiPolyToUGrid> MeMultiPolyToUGrid::New() {
    return std::make_shared<MeMultiPolyToUGridImpl>();
}

} // namespace zyl
