#include "source/terrain/grid2d/fdIndexMapKmz.h"

#include "Shared1/filesystem/TempDirectory.h"
#include "Shared1/kmz/KmzExport.h"
#include "Shared1/kmz/KmzWriters.h"
#include "Shared1/latlon/LaLatlon.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/general/gen_messages.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"

#include <array>
#include <map>

fdCellsDisplay &fdCellsDisplayAttribute() {
    static fdCellsDisplay display;
    return display;
}

void fdExportIndexMapKmz(fdgridframe *frame, const std::string &path) {
    const fdgridrecord *grid = frame && frame->grid ? frame->grid : fdCurrentGrid;
    if (!grid)
        return;
    int cellCount = 0;
    int nodeCount = 0;
    fdGetNumCellsAndNodes(grid, cellCount, nodeCount);
    std::map<int, std::vector<int>> groups;
    for (int id = 1; id <= cellCount && id <= static_cast<int>(grid->cells.size()); ++id)
        if (grid->cells[id - 1]->active)
            groups[static_cast<int>(grid->cells[id - 1]->value)].push_back(id);
    const functionrec *dataset = grid->scalarlist.GetActiveFunction();
    const std::vector<std::array<unsigned char, 3>> noColors;
    const std::vector<std::array<unsigned char, 3>> &colors =
        dataset && dataset->contourOptions ? dataset->contourOptions->colors : noColors;
    std::string temp = zyl_filesystem::TempDirectoryStd();
    if (temp.empty() || temp.back() != '/')
        temp += '/';
    zyl::kmz::Export exporter(dataset ? dataset->GetNameStd().c_str() : "", path.c_str(),
                              temp.c_str());
    const fdCellsDisplay &outline = fdCellsDisplayAttribute();
    std::size_t ordinal = 0;
    for (const auto &[id, cells] : groups) {
        // Fewer colours than ids: the ordinal wraps round the list.
        const std::array<unsigned char, 3> color = colors.empty()
                                                       ? std::array<unsigned char, 3>{0, 0, 0}
                                                       : colors[ordinal % colors.size()];
        ++ordinal;
        for (const int cell : cells) {
            std::vector<Pt3d> corners;
            for (const int node : fdGetCellCornerNodes(grid, cell))
                corners.push_back(fdGetNodeLocation(grid, node));
            if (!LaGetLatlon().ConvertToGeographic(nullptr, corners.data(),
                                                   static_cast<int>(corners.size()),
                                                   zyl::LaLatlon::CurrentCoordSys(), -1)) {
                exporter.CloseArchive();
                gnShowMessage(gnMessageError,
                              "The grid's cells could not be converted to geographic coordinates.",
                              false);
                return;
            }
            std::vector<double> x, y, z;
            for (const Pt3d &corner : corners) {
                x.push_back(corner.x);
                y.push_back(corner.y);
                z.push_back(corner.z);
            }
            zyl::KmzWritePolygonPlacemarks(exporter, x, y, z, color[0], color[1], color[2], 255,
                                           outline.width, color[0], color[1], color[2], 255,
                                           outline.on ? 1 : 0);
        }
    }
}
