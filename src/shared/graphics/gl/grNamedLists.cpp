#include "shared/graphics/gl/grNamedLists.h"

#include "shared/graphics/gl/grPen.h"

void grBeginListPass() { grSetPrimitive(0); }

int grEndListPass() {
    // A callback that stopped half way must not leave its list compiling.
    grEndList();
    return 0;
}

void grRunDisplayCallback(const grDisplayCallback &callback, long userData) {
    if (callback)
        callback(userData);
}
