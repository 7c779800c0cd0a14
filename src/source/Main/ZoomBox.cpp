#include "source/Main/ZoomBox.h"

namespace {
void WidenZoomSpan(double &low, double &high) {
    const double span = high - low;
    const double margin = (span == 0 ? 20.0 : span) / 10.0;
    low -= margin;
    high += margin;
}
} // namespace

bool WidenZoomBox(ZoomBox &box) {
    if (!box.valid)
        return false;
    WidenZoomSpan(box.xmin, box.xmax);
    WidenZoomSpan(box.ymin, box.ymax);
    return true;
}
