#include "source/display/dpPointerServices.h"

dpPointerServices &dpGetPointerServices() {
    static dpPointerServices services;
    return services;
}

bool dpIsLeftButtonDown() {
    const auto &down = dpGetPointerServices().leftButtonDown;
    return down && down();
}

Pt2i dpGetCursorPixel(const Pt2i &fallback) {
    const auto &cursor = dpGetPointerServices().cursor;
    return cursor ? cursor() : fallback;
}
