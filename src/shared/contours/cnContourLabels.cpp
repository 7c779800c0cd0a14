#include "shared/contours/cnContourLabels.h"

std::function<void(const ContourListRec::Value &, cnContourLabelList &)> &cnAutoPlaceLabelsHook() {
    static std::function<void(const ContourListRec::Value &, cnContourLabelList &)> hook;
    return hook;
}

void cnAutoPlaceLabels(const ContourListRec::Value &level, cnContourLabelList &labels) {
    if (const auto &hook = cnAutoPlaceLabelsHook())
        hook(level, labels);
}
