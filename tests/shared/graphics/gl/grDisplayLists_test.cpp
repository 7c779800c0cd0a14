#include "Shared1/latlon/Transformers.h"
#include "Shared1/opengl/DisplayList.h"
#include "Shared1/opengl/TransformStack.h"
#include "shared/graphics/gl/grDisplayLists.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

using yvd_test::CountGlCalls;
using yvd_test::GlCallLog;
using yvd_test::GlInteger;
using yvd_test::StartGlCallLog;
using SceneListTest = yvd_test::GlCanvasTest;

std::vector<std::string> ListOrder() {
    std::vector<std::string> names;
    for (const auto &list : grGetCurrentDevice()->DisplayLists())
        names.push_back(list->GetName());
    return names;
}

void BuildList(const char *name, bool lit = true) {
    ASSERT_EQ(grBeginList(name, true, true, nullptr), 1);
    grSetListLighting(lit);
    grMoveTo3D(0, 0, 0);
    grLineTo3D(1, 1, 1);
    grEndList();
}

std::string CallOf(const char *name) {
    return "glCallList(" + std::to_string(grFindList(name)->GetListId()) + ")";
}

TEST_F(SceneListTest, ReopeningReusesTheListAndMovesItToTheEnd) {
    BuildList("a");
    BuildList("b");
    auto a = grFindList("a");
    const unsigned id = a->GetListId();
    a->SetNoDepthWrite(true);
    a->SetLit(false);
    ASSERT_EQ(grBeginList("a", false, false, nullptr), 1);
    grMoveTo3D(5, 6, 7);
    grEndList();
    EXPECT_EQ(ListOrder(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(a->GetListId(), id);
    EXPECT_TRUE(a->IsNoDepthWrite());
    EXPECT_FALSE(a->IsLit() || a->IsShown() || a->IsOpenFlag());
    EXPECT_EQ(a->Min(), Pt3d(5, 6, 7));
    EXPECT_EQ(a->Max(), Pt3d(5, 6, 7));
}

TEST_F(SceneListTest, OpeningASecondListClosesTheFirst) {
    ASSERT_EQ(grBeginList("first", true, true, nullptr), 1);
    grMoveTo3D(1, 1, 1);
    ASSERT_EQ(grBeginList("second", true, true, nullptr), 1);
    grEndList();
    EXPECT_EQ(grFindList("first")->Min(), Pt3d(1, 1, 1));
    EXPECT_FALSE(grGetCurrentList());
    Pt3d min, max;
    ASSERT_TRUE(grGetDisplayExtents(min, max, "fir"));
    EXPECT_EQ(max, Pt3d(1, 1, 1));
    EXPECT_EQ(GlInteger(GL_LIST_INDEX), 0);
}

TEST_F(SceneListTest, SelectionsAreShownAndRecordedWithoutPolygonOffset) {
    StartGlCallLog();
    ASSERT_EQ(grBeginList("selections", false, true, nullptr), 1);
    EXPECT_TRUE(grFindList("selections")->IsShown());
    grMoveTo3D(0, 0, 0);
    grLineTo3D(1, 0, 0);
    grEndList();
    std::vector<std::string> offsets;
    for (const auto &call : GlCallLog())
        if (call.rfind("glPolygonOffset", 0) == 0 || call.rfind("glBegin", 0) == 0)
            offsets.push_back(call);
    EXPECT_EQ(offsets, (std::vector<std::string>{"glPolygonOffset(0,0)", "glBegin(1)",
                                                 "glPolygonOffset(1,1)"}));
}

TEST_F(SceneListTest, ShowingAndHidingResetTheTransformAsTheyShould) {
    BuildList("a");
    BuildList("b");
    auto moved = std::make_shared<zyl::transformer::Translate>(Pt3d(1, 0, 0));
    for (const char *name : {"a", "b"})
        grFindList(name)->SetTransform(moved);

    EXPECT_EQ(grShowList("b", true), 0); // the last list keeps its transform
    EXPECT_EQ(grFindList("b")->GetTransform(), moved);
    EXPECT_EQ(grShowList("a", true), 0);
    EXPECT_NE(grFindList("a")->GetTransform(), moved);
    EXPECT_EQ(ListOrder(), (std::vector<std::string>{"b", "a"}));

    grFindList("b")->SetTransform(moved);
    EXPECT_EQ(grHideList("b"), 0);
    grFindList("b")->SetTransform(moved);
    EXPECT_EQ(grHideList("b"), 1);
    EXPECT_NE(grFindList("b")->GetTransform(), moved);
    EXPECT_EQ(grShowList("nothing", true), 1);
    EXPECT_EQ(grHideList("nothing"), 1);
    EXPECT_EQ(grDeleteList("b"), 1);
    EXPECT_EQ(grDeleteList("b"), 0);
    EXPECT_FALSE(grFindList("b"));
}

TEST_F(SceneListTest, DrawsLitListsFirstThenUnlitThenSelections) {
    BuildList("selections");
    BuildList("A", true);
    BuildList("B", false);
    BuildList("C", true);
    BuildList("hidden", true);
    grHideList("hidden");
    const std::string lightingOff = "glDisable(" + std::to_string(GL_LIGHTING) + ")";
    StartGlCallLog();
    grDrawSceneLists();
    std::vector<std::string> order;
    for (const auto &call : GlCallLog())
        if (call.rfind("glCallList", 0) == 0 || call == lightingOff)
            order.push_back(call);
    EXPECT_EQ(order, (std::vector<std::string>{lightingOff, CallOf("A"), CallOf("C"), lightingOff,
                                               CallOf("B"), lightingOff, lightingOff,
                                               CallOf("selections")}));
    EXPECT_EQ(zyl::opengl::TransformStack::Instance().Depth(), 0);
    EXPECT_EQ(GlInteger(GL_MODELVIEW_STACK_DEPTH), 1);
    EXPECT_EQ(GlInteger(GL_ATTRIB_STACK_DEPTH), 0);
}

TEST_F(SceneListTest, NormalizesOnlyUnderAZMagnification) {
    BuildList("a");
    const std::string normalize = "glEnable(" + std::to_string(GL_NORMALIZE) + ")";
    StartGlCallLog();
    grDrawSceneLists();
    EXPECT_EQ(CountGlCalls(normalize), 0);

    canvas.view.SetZMagnification(5);
    StartGlCallLog();
    grDrawSceneLists();
    EXPECT_EQ(CountGlCalls(normalize), 1);
    EXPECT_FALSE(glIsEnabled(GL_NORMALIZE));
}

TEST_F(SceneListTest, ListsWithoutDepthWritesAreDrawnWithoutThem) {
    ASSERT_EQ(grBeginList("overlay", true, true, nullptr), 1);
    EXPECT_FALSE(grSetDepthWrite(true));
    grEndList();
    EXPECT_TRUE(grFindList("overlay")->IsNoDepthWrite());
    GLboolean writing = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writing);
    EXPECT_TRUE(writing);
    const bool wereOff = grSetDepthWrite(true);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writing);
    EXPECT_FALSE(writing);
    EXPECT_TRUE(grSetDepthWrite(wereOff));
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writing);
    EXPECT_TRUE(writing);
}

TEST(SceneListsWithoutDevice, DoNothing) {
    zyl::opengl::ResetGlState();
    EXPECT_EQ(grBeginList("a", true, true, nullptr), 0);
    EXPECT_EQ(grShowList("a", true), 1);
    EXPECT_EQ(grHideList("a"), 1);
    grDrawSceneLists();
}

TEST_F(SceneListTest, AFactoryMakesItsKindWithoutCompiling) {
    ASSERT_EQ(grBeginList("layer", true, true, zyl::CategoryDisplayList::NewList::Instance()), 1);
    EXPECT_EQ(GlInteger(GL_LIST_INDEX), 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<zyl::CategoryDisplayList>(grGetCurrentList()));
    grEndList();
}

} // namespace
