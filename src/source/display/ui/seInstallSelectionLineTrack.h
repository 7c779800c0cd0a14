#pragma once

// Makes the line of the line-crossing triangle selection a rubber band
// tracked on the current graphics window.
void seInstallSelectionLineTrack();
