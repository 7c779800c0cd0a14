#include "source/properties/peDragSelectedObjects.h"

std::function<void(const Pt2i &, int)> &peDragSelectedObjectsHook() {
    static std::function<void(const Pt2i &, int)> hook;
    return hook;
}

void peDragSelectedObjects(const Pt2i &a_press, int a_keyFlags) {
    if (const auto &hook = peDragSelectedObjectsHook())
        hook(a_press, a_keyFlags);
}
