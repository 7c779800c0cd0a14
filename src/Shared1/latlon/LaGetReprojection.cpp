#include "Shared1/latlon/LaGetReprojection.h"

namespace zyl {

LaReprojectionDialog &LaReprojectionDialogSlot() {
    static LaReprojectionDialog dialog;
    return dialog;
}

int LaGetReprojection(double, double, double, double, LaCoordinateSystem &a_fromSys,
                      LaCoordinateSystem &a_toSys, bool a_wholeProject, const std::string &) {
    const LaReprojectionDialog &dialog = LaReprojectionDialogSlot();
    return dialog ? dialog(a_fromSys, a_toSys, a_wholeProject) : 0;
}

} // namespace zyl
