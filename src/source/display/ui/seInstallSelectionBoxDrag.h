#pragma once

// Makes the selection tools' box a rubber band dragged on the current
// graphics window.
void seInstallSelectionBoxDrag();
