#include "source/Feature/TinInPolygon.h"

tinrecord *tnCreateTinInPolygon(fpolyrec &polygon) {
    return tnCreateTinInPolygonHook() ? tnCreateTinInPolygonHook()(polygon) : nullptr;
}

std::function<tinrecord *(fpolyrec &)> &tnCreateTinInPolygonHook() {
    static std::function<tinrecord *(fpolyrec &)> hook;
    return hook;
}
