#pragma once

namespace zyl::mfc {

// True while the mouse button is down: 2 the middle button, 3 the right one,
// any other number the left one. With pump set, the pending events are
// handled first, so a release already queued counts.
bool IsMouseButtonDown(int button, bool pump);

} // namespace zyl::mfc
