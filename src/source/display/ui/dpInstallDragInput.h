#pragma once

// Makes the interactive drags follow the real mouse over the current
// graphics window.
void dpInstallDragInput();
