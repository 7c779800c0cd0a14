#include "shared/contours/gl/cnContourDrawEntries.h"

cnContourDrawHookSet &cnContourDrawHooks() {
    static cnContourDrawHookSet hooks;
    return hooks;
}

bool cnTinFillSizeOk(const tinrecord &tin) {
    const auto &hook = cnContourDrawHooks().tinFillSizeOk;
    return hook ? hook(tin) : true;
}

bool cnAdjustDemStride() {
    const auto &hook = cnContourDrawHooks().adjustDemStride;
    return hook ? hook() : true;
}

void cnContourAndDrawTin(tinrecord &tin, bool &abort) {
    abort = false;
    if (const auto &hook = cnContourDrawHooks().contourAndDrawTin)
        hook(tin, abort);
}

void cnFillTin(tinrecord &tin, bool &abort) {
    abort = false;
    if (const auto &hook = cnContourDrawHooks().fillTin)
        hook(tin, abort);
}

void cnFillDem(bool &abort) {
    abort = false;
    if (const auto &hook = cnContourDrawHooks().fillDem)
        hook(abort);
}

void cnContourAndDrawDem(bool &abort) {
    abort = false;
    if (const auto &hook = cnContourDrawHooks().contourAndDrawDem)
        hook(abort);
}
