#pragma once

#include <functional>
#include <string>

namespace zyl {

class LaCoordinateSystem;

// Asks the user for the systems of a reprojection: the whole project
// (a_wholeProject) or one named object within the box. a_fromSys is the
// system the data are in (read and written), a_toSys receives the target.
// 1 after OK, 0 after Cancel or when no dialog is installed.
int LaGetReprojection(double a_xMin, double a_xMax, double a_yMin, double a_yMax,
                      LaCoordinateSystem &a_fromSys, LaCoordinateSystem &a_toSys,
                      bool a_wholeProject, const std::string &a_objectName);

// The dialog behind LaGetReprojection, installed by the window layer.
using LaReprojectionDialog = std::function<int(LaCoordinateSystem &, LaCoordinateSystem &, bool)>;
LaReprojectionDialog &LaReprojectionDialogSlot();

} // namespace zyl
