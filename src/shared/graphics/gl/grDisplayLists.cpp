#include "shared/graphics/gl/grDisplayLists.h"

#include "Shared1/graphics/gl/ZylRenderers.h"
#include "Shared1/latlon/Transformers.h"
#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/DisplayList.h"
#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/opengl/LightingModel.h"
#include "Shared1/opengl/TransformStack.h"
#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

using zyl::DISPLIST;
using zyl::opengl::GlState;

namespace {

constexpr const char *SELECTIONS_LIST = "selections";

using ListCollection = std::vector<std::shared_ptr<DISPLIST>>;

ListCollection::iterator FindListByName(ListCollection &lists, const char *name) {
    return std::find_if(lists.begin(), lists.end(),
                        [name](const auto &list) { return list->GetName() == name; });
}

const std::shared_ptr<zyl::transformer::Points> &IdentityListTransform() {
    static const std::shared_ptr<zyl::transformer::Points> identity =
        std::make_shared<zyl::transformer::NullTransform>();
    return identity;
}

// Keeps the z magnification on for the scene, also when drawing throws.
class ZScalingScope {
  public:
    ZScalingScope() { grSetZScaling(true); }
    ~ZScalingScope() { grSetZScaling(false); }
    ZScalingScope(const ZScalingScope &) = delete;
    ZScalingScope &operator=(const ZScalingScope &) = delete;
};

// Only a set that exists is drawn: the scene never builds one.
void RenderVtkLayers(std::initializer_list<int> layers) {
    if (!zyl::graphics::vtk::ZylRenderers::Exists())
        return;
    const auto renderers = zyl::graphics::vtk::ZylRenderers::Instance();
    for (int layer : layers)
        renderers->GetLayer(layer)->Render();
}

void DrawWithoutDepthWrites(DISPLIST &list) {
    const bool wereOff = grSetDepthWrite(true);
    list.Draw();
    grSetDepthWrite(wereOff);
}

} // namespace

int grBeginList(const char *name, bool shown, bool openFlag, zyl::DISPLIST_NewList *factory) {
    auto *device = grGetCurrentDevice();
    if (!device)
        return 0;
    if (GlState().openList)
        grEndList();
    grSetPrimitive(0);
    auto &lists = device->DisplayLists();
    std::shared_ptr<DISPLIST> list;
    if (auto found = FindListByName(lists, name); found != lists.end()) {
        list = *found;
        lists.erase(found);
    } else {
        list = factory ? factory->Make() : std::make_shared<zyl::GL_LIST>();
        list->Init();
        list->SetName(name);
        if (!factory && list->GetListId() == 0)
            return 0;
    }
    lists.push_back(list);
    list->ResetExtents();
    list->SetShown(shown);
    list->SetOpenFlag(openFlag);
    if (!factory)
        glNewList(list->GetListId(), GL_COMPILE);
    GlState().openList = list;
    if (std::strcmp(name, SELECTIONS_LIST) == 0) {
        GlState().polygonOffsetSuspended = true;
        glPolygonOffset(0, 0);
        list->SetShown(true);
    }
    return 1;
}

void grEndList() {
    grSetPrimitive(0);
    if (GlState().polygonOffsetSuspended) {
        glPolygonOffset(GlState().polygonOffset, GlState().polygonOffset);
        GlState().polygonOffsetSuspended = false;
    }
    if (auto list = GlState().openList) {
        list->EndList();
        GlState().openList.reset();
    }
}

int grShowList(const char *name, bool move) {
    auto *device = grGetCurrentDevice();
    if (!device || device->DisplayLists().empty())
        return 1;
    auto &lists = device->DisplayLists();
    if (lists.back()->GetName() == name) {
        lists.back()->SetShown(true);
        return 0;
    }
    auto found = FindListByName(lists, name);
    if (found == lists.end())
        return 1;
    auto list = *found;
    list->SetShown(true);
    grResetListTransform(*list);
    if (move) {
        lists.erase(found);
        lists.push_back(list);
    }
    return 0;
}

int grHideList(const char *name) {
    auto *device = grGetCurrentDevice();
    if (!device)
        return 1;
    auto &lists = device->DisplayLists();
    auto found = FindListByName(lists, name);
    if (found == lists.end())
        return 1;
    grResetListTransform(**found);
    if (!(*found)->IsShown())
        return 1;
    (*found)->SetShown(false);
    return 0;
}

int grDeleteList(const char *name) {
    grSetPrimitive(0);
    auto &lists = grGetCurrentDevice()->DisplayLists();
    auto found = FindListByName(lists, name);
    if (found == lists.end())
        return 0;
    lists.erase(found);
    return 1;
}

std::shared_ptr<DISPLIST> grFindList(const char *name) {
    auto *device = grGetCurrentDevice();
    if (!device)
        return {};
    auto &lists = device->DisplayLists();
    auto found = FindListByName(lists, name);
    return found == lists.end() ? nullptr : *found;
}

std::shared_ptr<DISPLIST> grGetCurrentList() { return GlState().openList; }

void grSetCurrentList(std::shared_ptr<DISPLIST> list) { GlState().openList = std::move(list); }

void grAttachToList(zyl::vtx_arr::Base_Wrapper *vertexArray) {
    if (GlState().openList)
        GlState().openList->SetVertexArray(vertexArray);
}

void grSetListLighting(bool lit) {
    if (GlState().openList)
        GlState().openList->SetLit(lit);
}

void grResetListTransform(DISPLIST &list) { list.SetTransform(IdentityListTransform()); }

void grDrawList(const std::shared_ptr<DISPLIST> &list) {
    if (list->IsNoDepthWrite() || list->IsDrawLate())
        DrawWithoutDepthWrites(*list);
    else
        list->Draw();
}

void grDrawSceneLists() {
    auto *device = grGetCurrentDevice();
    if (!device)
        return;
    RenderVtkLayers({3, 4});
    ZScalingScope zScaling;
    auto &lighting = zyl::opengl::LightingModel::Instance();
    lighting.Apply();

    std::shared_ptr<DISPLIST> selections;
    std::vector<std::shared_ptr<DISPLIST>> groups[4];
    for (const auto &list : device->DisplayLists()) {
        if (!list->IsShown())
            continue;
        if (list->GetName() == SELECTIONS_LIST) {
            selections = list;
            continue;
        }
        groups[(list->IsDrawLate() ? 2 : 0) + (list->IsLit() ? 0 : 1)].push_back(list);
    }
    for (const auto &list : groups[0])
        grDrawList(list);
    glDisable(GL_LIGHTING);
    for (const auto &list : groups[1])
        grDrawList(list);
    lighting.Apply();
    RenderVtkLayers({0, 1});
    for (const auto &list : groups[2])
        grDrawList(list);
    glDisable(GL_LIGHTING);
    for (const auto &list : groups[3])
        grDrawList(list);
    if (selections) {
        if (selections->IsNoDepthWrite())
            DrawWithoutDepthWrites(*selections);
        else
            selections->Draw();
    }
    RenderVtkLayers({2});
    glFlush();
}

void grSetZScaling(bool on) {
    auto &stack = zyl::opengl::TransformStack::Instance();
    if (!on) {
        stack.PopAll();
        glDisable(GL_NORMALIZE);
        return;
    }
    const double zMagnification = vwHasCurrentView() ? vwGetZMagnification() : 1.0;
    auto matrix = zyl::opengl::TransformStack::MakeMatrix(1);
    matrix->SetScale({1, 1, zMagnification});
    stack.PopAll();
    stack.Push(*matrix, -1);
    if (zMagnification != 1.0)
        glEnable(GL_NORMALIZE);
}
