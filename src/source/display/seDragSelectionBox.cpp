#include "source/display/seDragSelectionBox.h"

#include <algorithm>

seSelectionBoxDrag &seDragSelectionBoxHook() {
    static seSelectionBoxDrag hook;
    return hook;
}

void seDragSelectionBox(const Pt2i &start, Pt2i &lower, Pt2i &upper) {
    Pt2i first = start, second = start;
    if (const auto &drag = seDragSelectionBoxHook())
        drag(start, first, second);
    lower = Pt2i(std::min(first.x, second.x), std::min(first.y, second.y));
    upper = Pt2i(std::max(first.x, second.x), std::max(first.y, second.y));
}

bool seIsClickBox(const Pt2i &lower, const Pt2i &upper) {
    return upper.x - lower.x < 3 && upper.y - lower.y < 3;
}
