#pragma once

// The drawing progress window of the frame: 1 shows it with its range, 0
// steps it, -1 hides it. False when there is no such window; the frame has
// none yet.
bool frameShowDrawProgress(int state);
