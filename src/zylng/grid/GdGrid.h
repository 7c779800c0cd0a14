#pragma once
// A structured grid's geometry paired with the VTK grid of its active cells.

#include "Shared1/vtk/Vptr.h"
#include "zylng/grid/GridGeometry.h"

#include <boost/shared_ptr.hpp>

class vtkUnstructuredGrid;

namespace zyl {

class GdGrid {
  public:
    explicit GdGrid(boost::shared_ptr<GridGeometry> a_geometry);
    virtual ~GdGrid();

    boost::shared_ptr<GridGeometry> GetGeometry() const { return geometry; }
    vtkUnstructuredGrid *GetUGrid() const { return ugrid.Get(); }

  private:
    Vptr<vtkUnstructuredGrid> ugrid;
    boost::shared_ptr<GridGeometry> geometry;
};

} // namespace zyl
