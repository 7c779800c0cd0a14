#include "source/terrain/dem/DemMerge.h"

#include "shared/general/gen_messages.h"
#include "shared/general/gnProgressBar.h"
#include "source/terrain/dem/DemFiles.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/EDemIo.h"
#include "source/terrain/dem/demrecord.h"

#include <algorithm>
#include <cmath>
#include <new>

using zyl::dem::demrecord;

double dmiMergeProposedCellSize(const std::vector<std::shared_ptr<demrecord>> &a_dems) {
    double size = 0;
    for (const auto &dem : a_dems) {
        const double finest = std::min(dem->GetDx(), dem->GetDy());
        if (size == 0 || finest < size)
            size = finest;
    }
    return size;
}

std::shared_ptr<demrecord>
dmiMergeDemsAtCellSize(const std::vector<std::shared_ptr<demrecord>> &a_dems, double a_cellSize,
                       bool a_addToList) {
    if (a_dems.empty() || !(a_cellSize > 0))
        return {};
    double xMin = a_dems[0]->GetXMin(), yMin = a_dems[0]->GetYMin();
    double xMax = a_dems[0]->GetXMax(), yMax = a_dems[0]->GetYMax();
    std::string name;
    for (const auto &dem : a_dems) {
        xMin = std::min(xMin, dem->GetXMin());
        yMin = std::min(yMin, dem->GetYMin());
        xMax = std::max(xMax, dem->GetXMax());
        yMax = std::max(yMax, dem->GetYMax());
        name += (name.empty() ? "" : ", ") + dem->GetName();
    }
    name += " (Merged)";
    const double rows = std::fabs(yMax - yMin) / a_cellSize + 1.01;
    const double cols = std::fabs(xMax - xMin) / a_cellSize + 1.01;
    if (!(rows * cols <= double(kDemMaxCells))) {
        dmiShowMessage(gnMessageError, "Unable to allocate sufficient memory for the raster.");
        return {};
    }
    std::shared_ptr<demrecord> merged;
    try {
        merged = std::make_shared<demrecord>(static_cast<std::int32_t>(rows),
                                             static_cast<std::int32_t>(cols), xMax, xMin, yMax,
                                             yMin, a_cellSize, a_cellSize, name, false);
    } catch (const std::bad_alloc &) {
        dmiShowMessage(gnMessageError, "Unable to allocate sufficient memory for the raster.");
        return {};
    }
    std::vector<std::shared_ptr<demrecord>> finestFirst = a_dems;
    std::stable_sort(finestFirst.begin(), finestFirst.end(), [](const auto &a, const auto &b) {
        return std::min(a->GetDx(), a->GetDy()) < std::min(b->GetDx(), b->GetDy());
    });
    gnProgressBar progress;
    progress.Begin("Merging selected DEMs...", 0.01, 0, 1);
    for (std::int32_t c = 0; c < merged->NumCols(); ++c) {
        progress.Update(double(c) / merged->NumCols());
        const double x = xMin + c * a_cellSize;
        for (std::int32_t r = 0; r < merged->NumRows(); ++r) {
            const double y = yMin + r * a_cellSize;
            for (const auto &input : finestFirst) {
                const auto hit = input->CellAt(x, y);
                if (hit.noData)
                    continue;
                merged->cells[c][r].SetElevation(
                    static_cast<float>(input->CellCornerValues(hit.col, hit.row, x, y)));
                break;
            }
        }
    }
    progress.End();
    if (a_addToList)
        zyl::dem::SetActiveDem(zyl::dem::AddDem(merged, true));
    return merged;
}
