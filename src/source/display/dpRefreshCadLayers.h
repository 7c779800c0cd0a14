#pragma once

// Every CAD layer item of the project explorer sets up its drawing's
// rendering view again; the display-list rebuild calls it before the lists
// are recorded.
void dpRefreshCadLayers();
