#include "source/display/dpFrameImage.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/settings/SettingsAccess.h"
#include "Shared1/util/StatusPrompt.h"
#include "shared/plot/hgHydrographIcons.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dpDataExtents.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTreeDisplayAttributes.h"

#include <cmath>
#include <limits>

namespace {

dpFramingViewSource &FramingViewSource() {
    static dpFramingViewSource source = nullptr;
    return source;
}

dpFramingView *CurrentFramingView() {
    return FramingViewSource() ? FramingViewSource()() : nullptr;
}

// The view box around the data: a tenth of each span beyond either side, or,
// for data in one point, the view's present size centred on it.
void FitViewBoxToData(const dpDataExtentsRecord &a_data, int a_width, int a_height, Pt3d &a_min,
                      Pt3d &a_max) {
    const double xRange = a_data.max.x - a_data.min.x;
    const double yRange = a_data.max.y - a_data.min.y;
    if (xRange != 0 || yRange != 0) {
        a_min.x = a_data.min.x - 0.1 * xRange;
        a_max.x = a_data.max.x + 0.1 * xRange;
        a_min.y = a_data.min.y - 0.1 * yRange;
        a_max.y = a_data.max.y + 0.1 * yRange;
        // Hydrograph icons are drawn up and right of the outlets.
        if (g_displayhydroicons && dpGetDrawModeFlags() && a_width > 0) {
            const double iconSpan = (a_max.x - a_min.x) / a_width * HydrographIconWidth;
            a_max.x += iconSpan;
            a_max.y += iconSpan;
        }
        return;
    }
    const double width = vwScreenToWorldX(a_width) - vwScreenToWorldX(0);
    const double height = vwScreenToWorldY(0) - vwScreenToWorldY(a_height);
    a_min.x = a_data.min.x - width / 2;
    a_max.x = a_min.x + width;
    a_min.y = a_data.min.y - height / 2;
    a_max.y = a_min.y + height;
}

void RepairRange(double &a_min, double &a_max) {
    if (a_min > a_max) {
        a_min = 0;
        a_max = 100;
    }
}

} // namespace

void dpSetFramingViewSource(dpFramingViewSource a_source) { FramingViewSource() = a_source; }

bool dpIsViewSet() {
    const dpFramingView *view = CurrentFramingView();
    if (!view)
        return false;
    const Pt3d direction = view->GetCameraDirection();
    return std::fabs(direction.x) > 1e-6 || std::fabs(direction.y) > 1e-6 ||
           std::fabs(direction.z) > 1e-6;
}

std::function<void(int, int, int)> &dpFrameImageHook() {
    static std::function<void(int, int, int)> hook;
    return hook;
}

void dpFrameImage(bool a_skipLinkedMap, bool a_reframe, bool a_recordView) {
    if (const auto &hook = dpFrameImageHook()) {
        hook(a_skipLinkedMap, a_reframe, a_recordView);
        return;
    }
    dpFramingView *view = CurrentFramingView();
    const bool keepPlanExtents = !a_reframe && dpIsViewSet();
    Pt3d keptMin, keptMax;
    if (keepPlanExtents)
        view->GetViewExtents(keptMin, keptMax);

    constexpr double huge = std::numeric_limits<double>::max();
    dpDataExtentsRecord &data = dpDataExtents();
    data = {Pt3d(huge, huge, huge), Pt3d(-huge, -huge, -huge)};
    dpSetViewBox(Pt3d(huge, huge, huge), Pt3d(-huge, -huge, -huge));

    const zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    zyl::SetStatusMessage("Framing Image...", 1, 0);
    int width = 0, height = 0;
    if (view)
        view->GetClientSize(width, height);

    bool empty = true;
    dpComputeDataExtents(empty, a_skipLinkedMap);
    Pt3d boxMin, boxMax;
    dpGetViewBox(boxMin, boxMax);
    if (empty) {
        // The data is there but none of it is displayed.
        const auto callbacks = zyl::LaGetCallbacks(nullptr, false);
        if (callbacks && callbacks->HasData()) {
            zyl::ClearStatusMessage();
            return;
        }
    } else {
        FitViewBoxToData(data, width, height, boxMin, boxMax);
    }

    RepairRange(boxMin.x, boxMax.x);
    RepairRange(boxMin.y, boxMax.y);
    RepairRange(boxMin.z, boxMax.z);
    RepairRange(data.min.x, data.max.x);
    RepairRange(data.min.y, data.max.y);
    RepairRange(data.min.z, data.max.z);

    const double zRange = data.max.z - data.min.z;
    if (a_reframe) {
        if (view && view->GetAutoZMagnification() && zRange != 0) {
            // In single precision, as the stored setting always was.
            const float factor = (float(data.max.y - data.min.y) + float(data.max.x - data.min.x)) *
                                 0.1f / (float(zRange) * 2.0f);
            view->SetZMagnification(factor);
            stSetDoubleSetting("Viewing", "ZMag", factor);
        }
    } else if (keepPlanExtents) {
        boxMin.x = keptMin.x;
        boxMin.y = keptMin.y;
        boxMax.x = keptMax.x;
        boxMax.y = keptMax.y;
    }
    dpSetViewBox(boxMin, boxMax);
    if (view)
        view->ZoomToRectangle(boxMin, boxMax, a_recordView && !empty);
    zyl::ClearStatusMessage();
    dpSetDisplayFlag(0, true);
}
