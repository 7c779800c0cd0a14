#include "shared/contours/gl/cnContourDrawEntries.h"

cnContourDrawHookSet &cnContourDrawHooks() {
    static cnContourDrawHookSet hooks;
    return hooks;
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
