#pragma once

#include <memory>

namespace zyl {
class DISPLIST;
class DISPLIST_NewList;
} // namespace zyl
namespace zyl::vtx_arr {
class Base_Wrapper;
}

// The named display lists of the current device and the drawing of the
// scene from them. Names compare exactly; the first list of a name counts.
// The list named "selections" is always shown, is recorded without polygon
// offset and is drawn after all others.

// Opens a list by name for recording, reusing and moving to the end one that
// exists; a new list is made by the factory, or compiled when there is none.
// 1 when a list is open afterwards.
int grBeginList(const char *name, bool shown, bool openFlag, zyl::DISPLIST_NewList *factory);
void grEndList();
// 0 when the list is now shown; 1 without device or list of that name.
int grShowList(const char *name, bool move);
// 0 when a shown list was hidden; 1 otherwise.
int grHideList(const char *name);
// 1 when a list was removed; needs a current device.
int grDeleteList(const char *name);
std::shared_ptr<zyl::DISPLIST> grFindList(const char *name);
std::shared_ptr<zyl::DISPLIST> grGetCurrentList();
void grSetCurrentList(std::shared_ptr<zyl::DISPLIST> list);
void grAttachToList(zyl::vtx_arr::Base_Wrapper *vertexArray);
void grSetListLighting(bool lit);
// Back to the shared identity transform.
void grResetListTransform(zyl::DISPLIST &list);
void grDrawList(const std::shared_ptr<zyl::DISPLIST> &list);
void grDrawSceneLists();
// The z magnification on the model-view stack while the scene is drawn.
void grSetZScaling(bool on);
