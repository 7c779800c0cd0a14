#pragma once
// Plain vectors to new VTK data arrays and back. The creating conversions
// replace what the out holder held; new arrays carry no name.

#include "Shared1/vtk/Vptr.h"
#include "zylng/geometry/Pt.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class vtkBitArray;
class vtkDataArray;

namespace zyl {

void CopyVecToDataArray(const std::vector<float> &a_values, Vptr<vtkDataArray> &a_out);
void CopyVecToDataArray(const std::vector<double> &a_values, Vptr<vtkDataArray> &a_out);
// Two components, one (x, y) tuple per point.
void CopyVecToDataArray(const std::vector<Pt2f> &a_points, Vptr<vtkDataArray> &a_out);
void CopyVecToDataArray(const Pt2f *a_points, std::size_t a_count, Vptr<vtkDataArray> &a_out);
// Bit i is 1 where element i is not 0.
void CopyVecToDataArray(const std::vector<std::int32_t> &a_flags, Vptr<vtkBitArray> &a_out);
// a_to keeps its array, name and value type and takes a_from's shape and
// values (through doubles).
void CopyDataArray(vtkDataArray *a_from, Vptr<vtkDataArray> &a_to);
// One point per tuple of a two- or three-component array (z 0 for two);
// other arrays leave a_points as it was.
void CopyDataArrayToVec(const Vptr<vtkDataArray> &a_from, std::vector<Pt3d> &a_points);

} // namespace zyl
