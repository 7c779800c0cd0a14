#include "zylng/grid/gdGridStreamFile.h"

#include "Shared1/util/StringPrintf.h"
#include "zylng/geometry/GmMultiPolyIntersectionSorterTerse.h"
#include "zylng/geometry/GmMultiPolyIntersector.h"
#include "zylng/grid/gdGridCells.h"
#include "zylng/ugrid/UGridUtils.h"

#include <fstream>
#include <stdexcept>

namespace zyl {

void gdGetGridStreamInfo(boost::shared_ptr<GdGrid> a_grid,
                         const std::vector<std::vector<Pt3d>> &a_streams, GridStreamInfo &a_info,
                         std::shared_ptr<Observer> a_observer) {
    std::vector<Pt3d> points;
    std::vector<std::vector<int>> cells;
    ugGetPointLocations(a_grid->GetUGrid(), points);
    ugGetAllCellPointIdxs(a_grid->GetUGrid(), cells);
    if (a_observer) {
        a_observer->BeginOperation("Getting grid stream info...");
        a_observer->ReportProgress(0.0);
    }
    const std::shared_ptr<GmMultiPolyIntersector> intersector = GmMultiPolyIntersector::New(
        points, cells, std::make_shared<GmMultiPolyIntersectionSorterTerse>(), 0);
    std::vector<int> ids;
    std::vector<double> t;
    for (size_t s = 0; s < a_streams.size(); ++s) {
        const std::vector<Pt3d> &stream = a_streams[s];
        const int n = int(stream.size());
        for (int k = 1; k < n; ++k) {
            ids.clear();
            t.clear();
            intersector->TraverseLineSegment(stream[k - 1].x, stream[k - 1].y, stream[k].x,
                                             stream[k].y, ids, t);
            for (size_t l = 0; l + 1 < ids.size() && l + 1 < t.size(); ++l)
                if (ids[l] != -1)
                    a_info[ids[l]].push_back({int(s) + 1, n - k, t[l + 1] - t[l]});
        }
        if (a_observer)
            a_observer->ReportProgress(double(s + 1) / double(a_streams.size()));
    }
}

void gdWriteGridStreamFile(boost::shared_ptr<GdGrid> a_grid, const GridStreamInfo &a_info,
                           const std::string &a_fileName) {
    std::ofstream file(a_fileName, std::ios::out | std::ios::trunc);
    if (!file)
        throw std::runtime_error("Unable to open file " + a_fileName +
                                 " for writing.  Check file permissions and make sure the file "
                                 "is closed in all other applications.");
    file << "GRIDSTREAMFILE\nSTREAMCELLS " << a_info.size() << '\n';
    char fraction[64];
    for (const auto &[cell, records] : a_info) {
        int i = -1, j = -1;
        gdGetCellIJ(*a_grid, cell, i, j);
        file << "CELLIJ " << i << ' ' << j << "\nNUMNODES " << records.size() << '\n';
        for (const StreamLinkNode &r : records) {
            BufferPrintf(fraction, sizeof fraction, "%g", PrintfArg(r.fraction));
            file << "LINKNODE " << r.link << ' ' << r.node << ' ' << fraction << '\n';
        }
    }
}

} // namespace zyl
