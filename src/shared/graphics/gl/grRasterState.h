#pragma once

// Depth writes off (true) or on; returns whether they were off before, so
// that giving the result back restores them. While a display list is being
// recorded, true marks the list to be drawn without depth writes instead.
bool grSetDepthWrite(bool off);
