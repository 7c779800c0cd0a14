#include "source/terrain/tin/tinrecord.h"

tinrecord *tnTinList = nullptr;

namespace {
tinrecord *g_tnActiveTin = nullptr;
}

tinrecord *tnGetActiveTin() { return g_tnActiveTin; }

void tnSetActiveTin(tinrecord *tin) { g_tnActiveTin = tin; }
