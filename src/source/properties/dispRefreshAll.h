#pragma once

// Asks the main frame to rebuild its data selector and then to refresh its
// units labels; nothing without a frame.
void dispRefreshAll();
