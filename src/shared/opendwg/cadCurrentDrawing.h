#pragma once

#include <memory>

namespace zyl {
class EOpenDWG;
}

// The program's current CAD drawing: one process-wide pointer, empty at
// start, used on the user-interface thread only. Copies handed out keep
// their drawing alive after it has been replaced.
std::shared_ptr<zyl::EOpenDWG> cadGetCurrent();
// The given drawing (or none) becomes the current one.
void cadSetCurrent(std::shared_ptr<zyl::EOpenDWG> a_drawing);
