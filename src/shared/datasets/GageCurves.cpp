#include "shared/datasets/GageCurves.h"

std::function<void(functionrec *, const char *)> &gaiDeleteCurvegroupHook() {
    static std::function<void(functionrec *, const char *)> hook;
    return hook;
}

void gaiDeleteCurvegroup(functionrec *dataset, const char *name) {
    if (const auto &hook = gaiDeleteCurvegroupHook())
        hook(dataset, name);
}
