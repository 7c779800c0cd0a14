#include "source/display/seDragSelectionBox.h"

#include "source/display/seSelectionLists.h"

#include <algorithm>

seSelectionBoxDrag &seDragSelectionBoxHook() {
    static seSelectionBoxDrag hook;
    return hook;
}

void seNormalizedBox(const Pt2i &corner1, const Pt2i &corner2, Pt2i &lower, Pt2i &upper) {
    lower = Pt2i(std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y));
    upper = Pt2i(std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y));
}

void seDragSelectionBox(const Pt2i &start, Pt2i &lower, Pt2i &upper) {
    Pt2i first = start, second = start;
    if (const auto &drag = seDragSelectionBoxHook())
        drag(start, first, second);
    seNormalizedBox(first, second, lower, upper);
}

bool seIsClickBox(const Pt2i &lower, const Pt2i &upper) {
    return upper.x - lower.x < 3 && upper.y - lower.y < 3;
}

bool seDragSelectionBoxOrMiss(const Pt2i &start, Pt2i &lower, Pt2i &upper) {
    seDragSelectionBox(start, lower, upper);
    if (!seIsClickBox(lower, upper))
        return true;
    seBeepOnMiss();
    return false;
}
