#pragma once

#include <vector>

struct gagerec;

namespace zyl {
class EPlot;
}

// Opens a "Gage Plot" window for every dataset of the current 2-D grid's
// scalar list that has more than one time step: the gage's interpolated
// series over time, labelled with the dataset's name. The plots belong to
// their windows; they are returned in list order.
std::vector<zyl::EPlot *> gaPlotGage(const gagerec &gage);
