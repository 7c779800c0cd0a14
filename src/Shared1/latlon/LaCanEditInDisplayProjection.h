#pragma once

#include <memory>

namespace zyl {

class LaICoordSys;

// Whether an object may be edited in the display projection: true when it
// has no projection or its projection is the display projection. Otherwise
// false; when asked, the user may first make the object's projection the
// display projection, or is told that a global display projection cannot
// edit an object that is not global.
bool LaCanEditInDisplayProjection(const std::shared_ptr<LaICoordSys> &a_system, bool a_ask);

} // namespace zyl
