#include "Shared1/vtk/DataArrayConvert.h"

#include <vtkBitArray.h>
#include <vtkDoubleArray.h>
#include <vtkFloatArray.h>

#include <cstring>

namespace zyl {

namespace {

template <class Array, class Value>
void CopyValues(const std::vector<Value> &a_values, Vptr<vtkDataArray> &a_out) {
    Vptr<Array> array(Array::New());
    a_out = array;
    array->SetNumberOfValues(vtkIdType(a_values.size()));
    for (size_t i = 0; i < a_values.size(); ++i)
        array->SetValue(vtkIdType(i), a_values[i]);
}

} // namespace

void CopyVecToDataArray(const std::vector<float> &a_values, Vptr<vtkDataArray> &a_out) {
    CopyValues<vtkFloatArray>(a_values, a_out);
}

void CopyVecToDataArray(const std::vector<double> &a_values, Vptr<vtkDataArray> &a_out) {
    CopyValues<vtkDoubleArray>(a_values, a_out);
}

void CopyVecToDataArray(const std::vector<Pt2f> &a_points, Vptr<vtkDataArray> &a_out) {
    CopyVecToDataArray(a_points.data(), a_points.size(), a_out);
}

void CopyVecToDataArray(const Pt2f *a_points, std::size_t a_count, Vptr<vtkDataArray> &a_out) {
    Vptr<vtkFloatArray> array(vtkFloatArray::New());
    a_out = array;
    array->SetNumberOfComponents(2);
    array->SetNumberOfTuples(vtkIdType(a_count));
    for (size_t i = 0; i < a_count; ++i) {
        array->SetComponent(vtkIdType(i), 0, a_points[i].x);
        array->SetComponent(vtkIdType(i), 1, a_points[i].y);
    }
}

void CopyVecToDataArray(const std::vector<std::int32_t> &a_flags, Vptr<vtkBitArray> &a_out) {
    a_out = vtkBitArray::New();
    a_out->SetNumberOfValues(vtkIdType(a_flags.size()));
    for (size_t i = 0; i < a_flags.size(); ++i)
        a_out->SetValue(vtkIdType(i), a_flags[i] != 0 ? 1 : 0);
}

void CopyDataArray(vtkDataArray *a_from, Vptr<vtkDataArray> &a_to) {
    const int components = a_from->GetNumberOfComponents();
    const vtkIdType tuples = a_from->GetNumberOfTuples();
    a_to->SetNumberOfComponents(components);
    a_to->SetNumberOfTuples(tuples);
    for (vtkIdType i = 0; i < tuples; ++i)
        for (int j = 0; j < components; ++j)
            a_to->SetComponent(i, j, a_from->GetComponent(i, j));
}

void CopyDataArrayToVec(const Vptr<vtkDataArray> &a_from, std::vector<Pt3d> &a_points) {
    const int components = a_from->GetNumberOfComponents();
    const vtkIdType tuples = a_from->GetNumberOfTuples();
    if ((components != 2 && components != 3) || tuples < 1)
        return;
    if (components == 3 && a_from->GetDataType() == VTK_DOUBLE) {
        // A tuple of three doubles has the layout of a Pt3d.
        a_points.resize(size_t(tuples));
        std::memcpy(a_points.data(), a_from->GetVoidPointer(0),
                    sizeof(double) * 3 * size_t(tuples));
        return;
    }
    a_points.reserve(a_points.size() + size_t(tuples));
    for (vtkIdType i = 0; i < tuples; ++i)
        a_points.emplace_back(a_from->GetComponent(i, 0), a_from->GetComponent(i, 1),
                              components == 3 ? a_from->GetComponent(i, 2) : 0.0);
}

} // namespace zyl
