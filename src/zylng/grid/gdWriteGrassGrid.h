#pragma once
// The active-cell mask of a grid as a GRASS ASCII grid.

#include "zylng/grid/GdGrid.h"
#include "zylng/misc/Observer.h"

#include <boost/shared_ptr.hpp>
#include <memory>
#include <string>

namespace zyl {

// Throws std::runtime_error when the file cannot be opened.
void gdWriteGrassGrid(boost::shared_ptr<GdGrid> a_grid, const std::string &a_fileName,
                      std::shared_ptr<Observer> a_observer);

} // namespace zyl
