#include "Shared1/opengl/Elements.h"
#include "Shared1/opengl/VertexArrayExceptions.h"
#include "Shared1/vtk/gl/DrainGlErrors.h"
#include "Shared1/vtk/gl/VertexArray.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using yvd_test::CountGlCalls;
using yvd_test::GlCallLog;
using yvd_test::StartGlCallLog;
using zyl::vtx_arr::Array;
using zyl::vtx_arr::Elements;
using zyl::vtx_arr::Triangle;
using zyl::vtx_arr::Vtx_1F_3F_3F;
using VertexArrayTest = yvd_test::GlCanvasTest;

std::shared_ptr<Array<Vtx_1F_3F_3F>> MakeArray(const std::vector<Pt3d> &points) {
    auto array = std::make_shared<Array<Vtx_1F_3F_3F>>();
    for (const Pt3d &p : points) {
        Vtx_1F_3F_3F v;
        v.x = static_cast<float>(p.x), v.y = static_cast<float>(p.y), v.z = static_cast<float>(p.z);
        array->Vertices().push_back(v);
    }
    return array;
}

Pt3d NormalOf(const Array<Vtx_1F_3F_3F> &array, std::size_t i) {
    const auto &v = array.Vertices()[i];
    return {v.nx, v.ny, v.nz};
}

void ExpectNear(const Pt3d &actual, const Pt3d &expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.z, expected.z, 1e-6);
}

TEST(Elements, AQuadIsStoredAsTwoStripTriangles) {
    Elements elements;
    elements.Impl().AddQuad({4, 5, 6, 7});
    const auto &t = elements.Impl().Triangles();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ((std::vector<std::uint32_t>{t[0].i0, t[0].i1, t[0].i2, t[1].i0, t[1].i1, t[1].i2}),
              (std::vector<std::uint32_t>{4, 5, 6, 5, 6, 7}));
}

TEST(Elements, FaceNormalsPointUpAndVerticalFacesStay) {
    // 0-1-2 runs clockwise seen from above, 1-3-2 is in the same plane, 4-5-6
    // stands vertical facing -y, 7 belongs to nothing.
    auto array = MakeArray(
        {{0, 0, 0}, {0, 1, 1}, {1, 0, 0}, {1, 1, 1}, {0, 5, 0}, {1, 5, 0}, {0, 5, 1}, {9, 9, 9}});
    array->SetOffset({100, 200, 0});
    Elements elements;
    elements.SetArray(array);
    for (const Triangle &t : {Triangle{0, 1, 2}, Triangle{1, 3, 2}, Triangle{4, 5, 6}})
        elements.Impl().AddTriangle(t);
    elements.ComputeNormals();
    const double h = 1 / std::sqrt(2.0);
    ExpectNear(NormalOf(*array, 0), {0, -h, h});
    ExpectNear(NormalOf(*array, 1), {0, -h, h});
    ExpectNear(NormalOf(*array, 4), {0, -1, 0});
    ExpectNear(NormalOf(*array, 7), {0, 0, 0});

    // Only the given runs count; a run starting past the end starts at 0.
    elements.ComputeNormalsInRanges({{1, 7}});
    ExpectNear(NormalOf(*array, 0), {0, -h, h});
    ExpectNear(NormalOf(*array, 3), {0, 0, 0});
    ExpectNear(NormalOf(*array, 4), {0, 0, 0});
    elements.ComputeNormalsInRanges({{5, 2}});
    ExpectNear(NormalOf(*array, 4), {0, -1, 0});
}

TEST(Elements, NormalsFromScalarsUseTheScalarHeights) {
    auto array = MakeArray({{0, 0, 5}, {1, 0, 5}, {0, 1, 5}});
    Elements elements;
    elements.SetArray(array);
    elements.Impl().AddTriangle({0, 1, 2});
    std::vector<zyl::vtx_arr::SurfaceRecord> records{{0}, {1}, {0}};
    elements.ComputeNormalsFromScalars(records);
    const double h = 1 / std::sqrt(2.0);
    ExpectNear({records[1].nx, records[1].ny, records[1].nz}, {-h, 0, h});
    EXPECT_EQ(records[1].scalar, 1);
    std::vector<zyl::vtx_arr::SurfaceRecord> tooFew{{7, 1, 2, 3}};
    elements.ComputeNormalsFromScalars(tooFew);
    EXPECT_EQ(tooFew[0].nx, 1);
}

TEST(Elements, ExtentsSkipNoDataAndStayWithoutAnArray) {
    auto array = MakeArray({{0, 0, 1}, {2, 3, -999}, {-1, 1, 4}});
    array->SetOffset({10, 20, 30});
    array->SetNoData(2.0f, 3.0f);
    EXPECT_TRUE(array->HasNoData());
    EXPECT_EQ(array->GetNoDataA(), 2.0f);
    EXPECT_EQ(array->GetNoDataB(), 3.0f);
    Pt3d min, max;
    array->GetExtents(min, max);
    EXPECT_EQ(min, Pt3d(9, 20, 31));
    EXPECT_EQ(max, Pt3d(10, 21, 34));

    Elements elements;
    Pt3d untouchedMin(1, 2, 3), untouchedMax(4, 5, 6);
    elements.GetExtents(untouchedMin, untouchedMax);
    EXPECT_EQ(untouchedMin, Pt3d(1, 2, 3));
    EXPECT_EQ(untouchedMax, Pt3d(4, 5, 6));

    Elements second;
    elements.SetArray(array);
    second.SetArray(array);
    std::weak_ptr<zyl::vtx_arr::ArrayBase> watch = array;
    array.reset();
    elements.SetArray(nullptr);
    EXPECT_FALSE(watch.expired());
    second.SetArray(nullptr);
    EXPECT_TRUE(watch.expired());
}

TEST_F(VertexArrayTest, ClientArraysFollowTheMode) {
    auto array = MakeArray({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    const struct {
        int mode;
        std::vector<std::string> enabled;
    } cases[] = {
        {0, {"glEnableClientState(32884)"}},
        {5,
         {"glEnableClientState(32884)", "glEnableClientState(32885)",
          "glEnableClientState(32888)"}},
        {9, {"glEnableClientState(32885)", "glEnableClientState(32888)"}},
        {3, {}},
        {11, {}},
    };
    for (const auto &c : cases) {
        StartGlCallLog();
        array->BeginDraw(c.mode);
        array->EndDraw();
        std::vector<std::string> expected{"glPushClientAttrib(" +
                                          std::to_string(GL_CLIENT_VERTEX_ARRAY_BIT) + ")"};
        expected.insert(expected.end(), c.enabled.begin(), c.enabled.end());
        expected.push_back("glPopClientAttrib()");
        EXPECT_EQ(GlCallLog(), expected) << c.mode;
    }
    StartGlCallLog();
    MakeArray({})->BeginDraw(0);
    EXPECT_TRUE(GlCallLog().empty());
}

TEST_F(VertexArrayTest, AnEmptyListDrawsNothingButKeepsItsStateBrackets) {
    auto array = MakeArray({{0, 0, 0}});
    Elements elements;
    elements.SetArray(array);
    elements.Impl().SetCullFace(true);
    StartGlCallLog();
    elements.Draw(0);
    EXPECT_EQ(CountGlCalls("glDrawElements"), 0);
    EXPECT_EQ(CountGlCalls("glPushAttrib(" + std::to_string(GL_POLYGON_BIT) + ")"), 1);
    EXPECT_EQ(CountGlCalls("glPopAttrib"), 1);

    elements.Impl().AddTriangle({0, 0, 0});
    StartGlCallLog();
    elements.DrawRange(0, 0, 0);
    EXPECT_EQ(CountGlCalls("glDrawElements"), 0);
    elements.Draw(0);
    EXPECT_EQ(CountGlCalls("glDrawElements(4,3,5125,"), 1);
}

TEST(OrderedArray, SubscriptsAreCheckedAndAppendsKeepTheirOrder) {
    zyl::vtx_arr::OrderedArray<Vtx_1F_3F_3F> array;
    Vtx_1F_3F_3F vertex;
    for (float x : {3.0f, 1.0f}) {
        vertex.x = x;
        array.Add(vertex);
    }
    EXPECT_EQ(array.At(1).x, 1.0f);
    try {
        array.At(2);
        ADD_FAILURE() << "no error for a subscript past the end";
    } catch (const zyl::vtx_arr::excpts::vtx_excpt &error) {
        EXPECT_STREQ(error.what(), "Subscript out of range");
    }
}

TEST_F(VertexArrayTest, PendingGlErrorsAreDrained) {
    EXPECT_FALSE(DrainGlErrors());
    glEnable(0xFFFF);
    glMatrixMode(0xFFFF);
    EXPECT_TRUE(DrainGlErrors());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
