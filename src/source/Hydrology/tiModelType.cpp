#include "source/Hydrology/tiModelType.h"

namespace {
int &CurrentHydrologicModelType() {
    static int type = 0;
    return type;
}
} // namespace

int tiGetCurrentModelType() { return CurrentHydrologicModelType(); }

void tiSetModelType(int type) { CurrentHydrologicModelType() = type; }
