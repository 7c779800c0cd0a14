#pragma once
// Stream polylines laid over a grid's active cells, and the GSSHA grid
// stream file that lists them per cell.

#include "zylng/geometry/Pt.h"
#include "zylng/grid/GdGrid.h"
#include "zylng/misc/Observer.h"

#include <boost/shared_ptr.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zyl {

struct StreamLinkNode {
    int link;        // 1-based stream number
    int node;        // segment k of n points is node n - k
    double fraction; // share of the segment's length inside the cell
};

// Unstructured-cell index to the passages through that cell, in order found.
using GridStreamInfo = std::map<int, std::vector<StreamLinkNode>>;

void gdGetGridStreamInfo(boost::shared_ptr<GdGrid> a_grid,
                         const std::vector<std::vector<Pt3d>> &a_streams, GridStreamInfo &a_info,
                         std::shared_ptr<Observer> a_observer);
// Throws std::runtime_error when the file cannot be opened.
void gdWriteGridStreamFile(boost::shared_ptr<GdGrid> a_grid, const GridStreamInfo &a_info,
                           const std::string &a_fileName);

} // namespace zyl
