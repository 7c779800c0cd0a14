#include "zylng/grid/gdWriteGrassGrid.h"

#include "Shared1/util/StringPrintf.h"
#include "zylng/grid/gdGridCells.h"
#include "zylng/misc/ZyEnsure.h"

#include <fstream>
#include <stdexcept>

namespace zyl {

namespace {

// The stream's default form of a double: six significant digits.
std::string GrassNumber(double a_value) {
    char text[64];
    BufferPrintf(text, sizeof text, "%g", PrintfArg(a_value));
    return text;
}

} // namespace

void gdWriteGrassGrid(boost::shared_ptr<GdGrid> a_grid, const std::string &a_fileName,
                      std::shared_ptr<Observer> a_observer) {
    std::ofstream file(a_fileName, std::ios::out | std::ios::trunc);
    if (!file)
        throw std::runtime_error("Unable to open file " + a_fileName +
                                 " for writing.  Check file permissions and make sure the file "
                                 "is closed in all other applications.");
    const boost::shared_ptr<GridGeometry> geom = a_grid->GetGeometry();
    const std::vector<double> xSteps = geom->GetSteps(1);
    const std::vector<double> ySteps = geom->GetSteps(2);
    ZY_ENSURE_TRUE_VOID(xSteps.size() > 1 && ySteps.size() > 1);
    const int cols = int(xSteps.size()) - 1, rows = int(ySteps.size()) - 1;
    if (a_observer) {
        a_observer->BeginOperation("Writing GRASS grid file...");
        a_observer->ReportProgress(0.0);
    }
    file << "north: " << GrassNumber(ySteps.back()) << "\nsouth: " << GrassNumber(ySteps.front())
         << "\neast: " << GrassNumber(xSteps.back()) << "\nwest: " << GrassNumber(xSteps.front())
         << "\nrows: " << rows << "\ncols: " << cols;

    // One pass over the active cells marks the grid cells they lie over.
    const std::vector<char> active = gdActiveCellMask(*a_grid);
    const int numCells = geom->GetNumCells();
    std::string line;
    for (int id = 1; id <= numCells; ++id) {
        if ((id - 1) % cols == 0) {
            file << line << '\n';
            line.clear();
        }
        line += active[id - 1] ? "1 " : "0 ";
        if (a_observer)
            a_observer->ReportProgress(double(id) / numCells);
    }
    file << line << '\n';
}

} // namespace zyl
