#pragma once

#include <QSurfaceFormat>

namespace platform {

// The surface format of every OpenGL window: the drawing code uses OpenGL 1.x
// (display lists, immediate mode), so it needs a compatibility profile.
QSurfaceFormat CompatibilityGlFormat();

} // namespace platform
