#pragma once
// Meshes the polygons of an input and hands the mesh out as a VTK
// unstructured grid of triangle cells: grid point k is mesh point k, cell j
// mesh triangle j.
#include "zylng/misc/Observer.h"

#include <memory>

class vtkUnstructuredGrid;

namespace zyl {

struct MeMultiPolyMesherInput;

class MeMultiPolyToUGrid {
  public:
    static std::shared_ptr<MeMultiPolyToUGrid> New();
    // A new grid that the caller releases with Delete, or null (logged) when
    // the polygons cannot be meshed. A bias list without one entry per
    // polygon is taken as 1.0 for every polygon.
    virtual vtkUnstructuredGrid *GenerateUGrid(const MeMultiPolyMesherInput &a_input) = 0;
    virtual void SetObserver(std::shared_ptr<Observer> a_observer) = 0;
    virtual ~MeMultiPolyToUGrid() = default;
};

} // namespace zyl
