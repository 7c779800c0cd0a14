#include "Shared1/vtk/DataArrayConvert.h"

#include <vtkBitArray.h>
#include <vtkDoubleArray.h>
#include <vtkFloatArray.h>
#include <vtkIntArray.h>

#include <gtest/gtest.h>

using namespace zyl;

namespace {

template <class Array>
Vptr<vtkDataArray> MakeArray(int a_components, const std::vector<double> &a_values) {
    Vptr<Array> array(Array::New());
    array->SetNumberOfComponents(a_components);
    array->SetNumberOfTuples(vtkIdType(a_values.size()) / a_components);
    for (size_t i = 0; i < a_values.size(); ++i)
        array->SetValue(vtkIdType(i), a_values[i]);
    return array;
}

void ExpectPoints(const std::vector<Pt3d> &a_points, const std::vector<Pt3d> &a_expected) {
    ASSERT_EQ(a_points.size(), a_expected.size());
    for (size_t i = 0; i < a_points.size(); ++i) {
        EXPECT_EQ(a_points[i].x, a_expected[i].x) << i;
        EXPECT_EQ(a_points[i].y, a_expected[i].y) << i;
        EXPECT_EQ(a_points[i].z, a_expected[i].z) << i;
    }
}

} // namespace

TEST(Vptr, SharesOneCountAndDeletesWithTheLastHolder) {
    vtkFloatArray *raw = vtkFloatArray::New();
    raw->Register(nullptr); // a reference of our own, to watch the count
    {
        Vptr<vtkFloatArray> holder(raw);
        Vptr<vtkDataArray> base = holder;
        EXPECT_EQ(holder.UseCount(), 2);
        EXPECT_EQ(base.Get(), raw);
        EXPECT_EQ(raw->GetReferenceCount(), 2);
        EXPECT_EQ(base.DownCast<vtkFloatArray>().Get(), raw);
        EXPECT_FALSE(base.DownCast<vtkDoubleArray>());
    }
    EXPECT_EQ(raw->GetReferenceCount(), 1);
    raw->Delete();
    Vptr<vtkIntArray> empty;
    EXPECT_EQ(empty.Get(), nullptr);
    empty = vtkIntArray::New(); // assigning a raw pointer adopts it
    EXPECT_TRUE(empty);
}

TEST(DataArrayConvert, FloatsAndDoublesBecomeOneComponentArrays) {
    Vptr<vtkDataArray> out;
    CopyVecToDataArray(std::vector<float>{1, 2, 3, 4}, out);
    auto floats = out.DownCast<vtkFloatArray>();
    ASSERT_TRUE(floats);
    EXPECT_EQ(floats->GetNumberOfComponents(), 1);
    EXPECT_EQ(floats->GetNumberOfValues(), 4);
    EXPECT_EQ(floats->GetValue(0), 1);
    EXPECT_EQ(floats->GetValue(2), 3);
    EXPECT_EQ(floats->GetName(), nullptr);

    CopyVecToDataArray(std::vector<float>{}, out);
    ASSERT_TRUE(out.DownCast<vtkFloatArray>());
    EXPECT_EQ(out->GetNumberOfValues(), 0);

    CopyVecToDataArray(std::vector<double>{0.1, 1e300}, out);
    auto doubles = out.DownCast<vtkDoubleArray>();
    ASSERT_TRUE(doubles);
    EXPECT_EQ(doubles->GetValue(1), 1e300);
}

TEST(DataArrayConvert, PointsInterleaveTheirCoordinates) {
    const std::vector<Pt2f> points{{1, 8}, {2, 7}, {3, 6}, {4, 5}};
    Vptr<vtkDataArray> fromVector, fromPointer;
    CopyVecToDataArray(points, fromVector);
    CopyVecToDataArray(points.data(), 4, fromPointer);
    for (const Vptr<vtkDataArray> &out : {fromVector, fromPointer}) {
        auto floats = out.DownCast<vtkFloatArray>();
        ASSERT_TRUE(floats);
        EXPECT_EQ(floats->GetNumberOfComponents(), 2);
        EXPECT_EQ(floats->GetNumberOfTuples(), 4);
        EXPECT_EQ(floats->GetSize(), 8);
        const float expected[] = {1, 8, 2, 7, 3, 6, 4, 5};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(floats->GetValue(i), expected[i]) << i;
    }
}

TEST(DataArrayConvert, FlagsBecomeBits) {
    Vptr<vtkBitArray> bits;
    CopyVecToDataArray(std::vector<std::int32_t>{1, 0, 7}, bits);
    ASSERT_EQ(bits->GetNumberOfValues(), 3);
    EXPECT_EQ(bits->GetValue(0), 1);
    EXPECT_EQ(bits->GetValue(1), 0);
    EXPECT_EQ(bits->GetValue(2), 1);
    CopyVecToDataArray(std::vector<std::int32_t>{0, 5, -1, 0}, bits);
    ASSERT_EQ(bits->GetNumberOfValues(), 4);
    EXPECT_EQ(bits->GetValue(2), 1);
    EXPECT_EQ(bits->GetValue(3), 0);
}

TEST(DataArrayConvert, ReplacingTheOutputReleasesOnlyUnsharedArrays) {
    Vptr<vtkDataArray> out;
    CopyVecToDataArray(std::vector<double>{1}, out);
    Vptr<vtkDataArray> keep = out;
    CopyVecToDataArray(std::vector<float>{2}, out);
    EXPECT_EQ(keep.UseCount(), 1);
    EXPECT_EQ(keep->GetReferenceCount(), 1);
    EXPECT_EQ(keep->GetComponent(0, 0), 1);
    EXPECT_NE(keep.Get(), out.Get());
}

TEST(DataArrayConvert, CopyKeepsTheTargetsTypeAndName) {
    Vptr<vtkDataArray> target(vtkFloatArray::New());
    target->SetName("kept");
    CopyDataArray(MakeArray<vtkDoubleArray>(2, {1, 2, 3, 4, 5, 6.000000001}).Get(), target);
    EXPECT_TRUE(target.DownCast<vtkFloatArray>());
    EXPECT_STREQ(target->GetName(), "kept");
    EXPECT_EQ(target->GetNumberOfComponents(), 2);
    EXPECT_EQ(target->GetNumberOfTuples(), 3);
    EXPECT_EQ(target->GetComponent(0, 0), 1);
    EXPECT_EQ(target->GetComponent(2, 1), 6); // rounded to float
}

TEST(DataArrayConvert, TwoAndThreeComponentArraysBecomePoints) {
    for (auto array : {MakeArray<vtkDoubleArray>(3, {1, 2, 3, 4, 5, 6, 7, 8, 9}),
                       MakeArray<vtkFloatArray>(3, {1, 2, 3, 4, 5, 6, 7, 8, 9})}) {
        std::vector<Pt3d> points;
        CopyDataArrayToVec(array, points);
        ExpectPoints(points, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    }
    for (auto array : {MakeArray<vtkDoubleArray>(2, {1, 2, 3, 4, 5, 6}),
                       MakeArray<vtkFloatArray>(2, {1, 2, 3, 4, 5, 6})}) {
        std::vector<Pt3d> points;
        CopyDataArrayToVec(array, points);
        ExpectPoints(points, {{1, 2, 0}, {3, 4, 0}, {5, 6, 0}});
    }
}

TEST(DataArrayConvert, OtherShapesLeaveThePointsAlone) {
    for (auto array :
         {MakeArray<vtkDoubleArray>(1, {1, 2, 3}), MakeArray<vtkDoubleArray>(4, {1, 2, 3, 4}),
          MakeArray<vtkDoubleArray>(3, {})}) {
        std::vector<Pt3d> points{{9, 9, 9}};
        CopyDataArrayToVec(array, points);
        ExpectPoints(points, {{9, 9, 9}});
    }
}
