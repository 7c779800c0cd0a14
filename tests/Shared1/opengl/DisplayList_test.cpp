#include "Shared1/opengl/Base_Wrapper.h"
#include "Shared1/opengl/DisplayList.h"
#include "Shared1/opengl/GLListWrapper.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cfloat>

namespace {

using yvd_test::CountGlCalls;
using yvd_test::GlCallLog;
using yvd_test::StartGlCallLog;
using DisplayListTest = yvd_test::GlCanvasTest;

class BoxArray : public zyl::vtx_arr::Base_Wrapper {
  public:
    void GetExtents(Pt3d &min, Pt3d &max) const override {
        min = {-1, -2, -3};
        max = {4, 5, 6};
    }
    void Draw() override { ++draws; }
    int draws = 0;
};

TEST_F(DisplayListTest, KeepTheExtentsOfWhatWasDrawn) {
    zyl::GL_LIST compiled;
    zyl::CategoryDisplayList categories;
    for (zyl::DISPLIST *list :
         {static_cast<zyl::DISPLIST *>(&compiled), static_cast<zyl::DISPLIST *>(&categories)}) {
        list->AddPoint({-10, -10, 0});
        list->AddPoint({10, 10, 10});
        list->AddPoint({0, 5, 2});
        EXPECT_EQ(list->Min(), Pt3d(-10, -10, 0));
        EXPECT_EQ(list->Max(), Pt3d(10, 10, 10));
        list->ResetExtents();
        EXPECT_EQ(list->Min(), Pt3d(DBL_MAX, DBL_MAX, DBL_MAX));
        EXPECT_EQ(list->Max(), Pt3d(-DBL_MAX, -DBL_MAX, -DBL_MAX));
    }
    EXPECT_NE(compiled.GetListId(), 0u);
}

TEST_F(DisplayListTest, AVertexArrayListReportsItsArraysBox) {
    zyl::VTX_ARR_LIST list;
    EXPECT_EQ(list.Min(), Pt3d(0, 0, 0));
    EXPECT_EQ(list.Max(), Pt3d(0, 0, 0));
    list.Draw();
    BoxArray array;
    list.SetVertexArray(&array);
    list.AddPoint({100, 100, 100});
    EXPECT_EQ(list.Min(), Pt3d(-1, -2, -3));
    EXPECT_EQ(list.Max(), Pt3d(4, 5, 6));
    StartGlCallLog();
    list.Draw();
    list.EndList();
    EXPECT_EQ(array.draws, 1);
    EXPECT_TRUE(GlCallLog().empty());
    EXPECT_EQ(list.GetListId(), 0u);
}

TEST_F(DisplayListTest, InitResetsTheFlagsButNotTheName) {
    auto list = zyl::VTX_ARR_LIST::NewList::Instance()->Make();
    list->SetName("tin");
    list->SetShown(true);
    list->SetLit(false);
    list->SetNoDepthWrite(true);
    list->SetOpenFlag(true);
    const auto transform = list->GetTransform();
    list->Init();
    EXPECT_EQ(list->GetName(), "tin");
    EXPECT_FALSE(list->IsShown() || list->IsNoDepthWrite() || list->IsOpenFlag() ||
                 list->IsDrawLate());
    EXPECT_TRUE(list->IsLit());
    EXPECT_NE(list->GetTransform(), transform);
    EXPECT_EQ(zyl::VTX_ARR_LIST::NewList::Instance(), zyl::VTX_ARR_LIST::NewList::Instance());
}

TEST_F(DisplayListTest, CategoriesDrawInTheirAttributesAndUniteTheirBoxes) {
    zyl::CategoryDisplayList list;
    list.AddPoint({-100, 0, 0});
    list.EndList();
    EXPECT_EQ(list.Min(), Pt3d(-100, 0, 0));

    auto &red = list.categories.emplace_back();
    red.attributes.Add(zyl::opengl::dsp_att::Color({255, 0, 0, 255}).Clone());
    red.list->BeginList();
    red.list->BeginPrimitive(GL_QUADS);
    for (Pt3d corner : {Pt3d(-1, -1, 0), Pt3d(0, -1, 0), Pt3d(0, 1, 0), Pt3d(-1, 1, 0)})
        red.list->AddVertex(corner);
    red.list->EndList();
    auto &empty = list.categories.emplace_back();
    empty.list->BeginList();
    Pt3d far(0, 0, 7);
    empty.list->BeginPrimitive(GL_POINTS);
    empty.list->AddVertex(far);
    empty.list->EndList();
    list.ResetExtents();
    list.EndList();
    EXPECT_EQ(list.Min(), Pt3d(-1, -1, 0));
    EXPECT_EQ(list.Max(), Pt3d(0, 1, 7));

    canvas.view.SetViewMode(2);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3ub(0, 0, 255);
    StartGlCallLog();
    list.Draw();
    const std::string names[] = {std::to_string(list.categories[0].list->ListName()),
                                 std::to_string(list.categories[1].list->ListName())};
    EXPECT_EQ(GlCallLog(),
              (std::vector<std::string>{"glPushAttrib(8193)", "glCallList(" + names[0] + ")",
                                        "glPopAttrib()", "glPushAttrib(0)",
                                        "glCallList(" + names[1] + ")", "glPopAttrib()"}));
    EXPECT_EQ(yvd_test::GlPixel(75, 100), (std::array<unsigned char, 4>{255, 0, 0, 255}));
    EXPECT_EQ(yvd_test::GlPixel(225, 100), (std::array<unsigned char, 4>{0, 0, 0, 255}));
    EXPECT_EQ(yvd_test::GlInteger(GL_ATTRIB_STACK_DEPTH), 0);
}

} // namespace
