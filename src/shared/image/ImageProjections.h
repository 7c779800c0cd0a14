#pragma once
// Giving images a coordinate system and reading it back, by image or by ID.
#include <memory>

namespace zyl {
class EImage;
class LaCoordinateSystem;
namespace transformer {
class Points;
}
} // namespace zyl

namespace zyl::Image2 {

// The image takes the system's projection and writes its ".prj" beside it;
// an elevation image also takes the system's vertical units.
void SetProjection(EImage *a_img, const LaCoordinateSystem &system);
// As above for the image of that ID, then the views are redrawn; an unknown
// ID is logged and changes nothing.
void SetProjection(int id, const LaCoordinateSystem &system);
bool IsImageGeoreferenced(int id);
// A georeferenced image's projection and vertical units, else a local
// system; an unknown ID leaves the system as it is.
void GetImageCoordinateSystem(int id, LaCoordinateSystem &system);
// Hands the transformer between the old and the new system to the image of
// that ID; false when there is none. A failed reprojection throws, for the
// caller to report.
bool ReprojectImage(int id, const std::shared_ptr<transformer::Points> &request);

} // namespace zyl::Image2
