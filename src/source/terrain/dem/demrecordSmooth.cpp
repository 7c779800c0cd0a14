#include "source/terrain/dem/demrecord.h"

#include "shared/general/gen_messages.h"
#include "shared/general/gnProgressBar.h"
#include "source/terrain/dem/DemFiles.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace zyl::dem {

namespace {

// filterWeights holds w(i, j) for 0 <= i, j <= 2 at index 3*i + j; the
// neighbours' sums are formed per cell from the same values.
constexpr int FilterWeightIndex(std::int32_t a_i, std::int32_t a_j) {
    return 3 * (a_i < 0 ? -a_i : a_i) + (a_j < 0 ? -a_j : a_j);
}

} // namespace

float demrecord::FilterWeight(std::int32_t a_i, std::int32_t a_j) const {
    return filterWeights[FilterWeightIndex(a_i, a_j)];
}

void demrecord::PrepareFilter(std::int32_t a_filterSize, bool a_storeCurrent) {
    savedElevations.clear();
    if (a_storeCurrent) {
        savedElevations = DemColumns<float>(numCols, numRows);
        for (std::size_t k = 0; k < cells.Values().size(); ++k)
            savedElevations.Values()[k] = cells.Values()[k].elevation;
    }
    filterWeights.fill(0);
    const std::int32_t h = a_filterSize / 2;
    for (std::int32_t i = 0; i <= h; ++i)
        for (std::int32_t j = 0; j <= h; ++j) {
            if (i == 0 && j == 0)
                continue;
            const auto d = static_cast<float>(std::sqrt((i * dx) * (i * dx) + (j * dy) * (j * dy)));
            filterWeights[FilterWeightIndex(i, j)] = 1.0f / (d * d);
        }
}

void demrecord::BuildFilterKernel(std::int32_t a_col, std::int32_t a_row, std::int32_t a_filterSize,
                                  double a_filterRatio, FilterKernel &a_kernel) const {
    const std::int32_t h = a_filterSize / 2;
    for (auto &row : a_kernel)
        row.fill(0);
    a_kernel[h][h] = static_cast<float>(a_filterRatio);
    float inside = 0;
    for (std::int32_t i = -h; i <= h; ++i)
        for (std::int32_t j = -h; j <= h; ++j)
            if ((i || j) && a_col + i >= 0 && a_col + i < numCols && a_row + j >= 0 &&
                a_row + j < numRows)
                inside += FilterWeight(i, j);
    bool zeroed = false;
    for (std::int32_t i = -h; i <= h; ++i)
        for (std::int32_t j = -h; j <= h; ++j) {
            const std::int32_t c = a_col + i, r = a_row + j;
            if (!(i || j) || c < 0 || c >= numCols || r < 0 || r >= numRows)
                continue;
            if (!cells[c][r].IsActive()) {
                zeroed = true;
                continue;
            }
            a_kernel[h + i][h + j] =
                static_cast<float>((1 - a_filterRatio) * FilterWeight(i, j) / inside);
        }
    if (!zeroed)
        return;
    float sum = 0;
    for (std::int32_t i = 0; i < a_filterSize; ++i)
        for (std::int32_t j = 0; j < a_filterSize; ++j)
            sum += a_kernel[i][j];
    if (sum != 0)
        for (std::int32_t i = 0; i < a_filterSize; ++i)
            for (std::int32_t j = 0; j < a_filterSize; ++j)
                a_kernel[i][j] /= sum;
}

void demrecord::ApplyFilterKernel(std::int32_t a_col, std::int32_t a_row, std::int32_t a_filterSize,
                                  double a_maxChange, const FilterKernel &a_kernel) {
    const std::int32_t h = a_filterSize / 2;
    float s = 0;
    for (std::int32_t i = -h; i <= h; ++i)
        for (std::int32_t j = -h; j <= h; ++j)
            if (a_kernel[h + i][h + j] > 0)
                s += a_kernel[h + i][h + j] * cells[a_col + i][a_row + j].elevation;
    if (std::fabs(s) < 1e-6f)
        s = 0;
    const double reference =
        savedElevations.empty() ? cells[a_col][a_row].elevation : savedElevations[a_col][a_row];
    double result = s;
    if (a_maxChange < result - reference)
        result = reference + a_maxChange;
    else if (a_maxChange < reference - result)
        result = reference - a_maxChange;
    cells[a_col][a_row].elevation = static_cast<float>(result);
}

bool demrecord::Smooth(std::int32_t a_filterSize, std::int32_t a_iterations, bool a_storeCurrent,
                       double a_filterRatio, double a_maxChange) {
    const std::int32_t least = a_filterSize == 5 ? 4 : 2;
    if (numCols < least || numRows < least) {
        dmiShowMessage(gnMessageWarning, "The DEM is smaller than the smoothing filter window.");
        return false;
    }
    FilterKernel kernel{};
    PrepareFilter(a_filterSize, a_storeCurrent);
    for (std::int32_t pass = 1; pass <= a_iterations; ++pass) {
        gnProgressBar progress;
        progress.Begin("Smoothing for iteration " + std::to_string(pass), 0.01, 0, 1);
        const std::int32_t every = numCols / 20;
        for (std::int32_t c = 0; c < numCols; ++c) {
            if (numCols < 20 || c % every == 0)
                progress.Update(double(c) / numCols);
            for (std::int32_t r = 0; r < numRows; ++r) {
                if (!cells[c][r].IsActive())
                    continue;
                BuildFilterKernel(c, r, a_filterSize, a_filterRatio, kernel);
                ApplyFilterKernel(c, r, a_filterSize, a_maxChange, kernel);
            }
        }
        progress.End();
    }
    savedElevations.clear();
    return true;
}

} // namespace zyl::dem
