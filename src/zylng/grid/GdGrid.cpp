#include "zylng/grid/GdGrid.h"

#include <vtkUnstructuredGrid.h>

namespace zyl {

GdGrid::GdGrid(boost::shared_ptr<GridGeometry> a_geometry)
    : ugrid(vtkUnstructuredGrid::New()), geometry(std::move(a_geometry)) {}

GdGrid::~GdGrid() {
    geometry.reset();
    ugrid = nullptr;
}

} // namespace zyl
