#pragma once

// Queues a redraw of the main graphics window; a pause of refreshes holds it
// back until the pause ends.
void RequestGraphicsRefresh();
