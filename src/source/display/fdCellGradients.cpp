#include "source/display/fdCellGradients.h"

#include "source/display/fdGradientWorkspace.h"
#include "zylng/matrices/matrices.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// Gradients of cells without active neighbours: not quite 0, as the display
// code has always had them.
constexpr float kIsolatedCellGradient = 1e-20f;

void fdCheckCellCount(std::size_t needed, std::size_t held, const char *what) {
    if (held < needed)
        throw std::out_of_range(std::string(what) + " hold " + std::to_string(held) +
                                " cells where " + std::to_string(needed) + " are needed");
}

} // namespace

bool fdComputeCellGradients(const fdGradientGrid &grid, std::span<const float> values) {
    std::vector<float> readValues;
    if (values.empty())
        values = grid.ActiveDatasetValues();
    if (values.empty()) {
        readValues = grid.ReadActiveDatasetValues();
        values = readValues;
    }
    if (values.empty())
        return false;

    int columns = 0, rows = 0;
    grid.GetPlanDimensions(columns, rows);
    const std::int64_t cellCount = columns > 0 && rows > 0 ? std::int64_t{columns} * rows : 0;
    fdGradientWorkspace &workspace = fdGetGradientWorkspace();
    fdCheckCellCount(static_cast<std::size_t>(cellCount), workspace.gradientX.size(),
                     "the gradient arrays");
    fdCheckCellCount(static_cast<std::size_t>(cellCount), values.size(), "the values");

    std::vector<fdGradientNeighbour> neighbours;
    neighbours.reserve(fdMaxGradientNeighbours);
    for (int cell = 1; cell <= static_cast<int>(cellCount); ++cell) {
        if (!grid.IsCellActive(cell))
            continue;
        const std::size_t index = static_cast<std::size_t>(cell - 1);
        const Pt3d centre = grid.GetCellCenter(cell);
        const int count = fdGatherGradientNeighbours(grid, cell, centre, values, neighbours);
        if (count < 2) {
            const float gradient = count == 0 ? kIsolatedCellGradient : 0.0f;
            workspace.gradientX[index] = workspace.gradientY[index] = gradient;
            continue;
        }
        const Pt2d plan = fdPlanPoint(grid, centre);
        fdAccumulateGradientEquations(plan.x, plan.y, values[index], neighbours, count);
        double *band[2] = {workspace.normalMatrix[0].data(), workspace.normalMatrix[1].data()};
        if (mxSolveSymBand(band, workspace.gradientSolution.data(), workspace.rightHandSide.data(),
                           2, 2)) {
            workspace.gradientX[index] = static_cast<float>(workspace.gradientSolution[0]);
            workspace.gradientY[index] = static_cast<float>(workspace.gradientSolution[1]);
        } else {
            workspace.gradientX[index] = workspace.gradientY[index] = 0.0f;
        }
    }
    return true;
}

float fdGetNodeValue(const fdGradientGrid &grid, const Pt3d &point, int node,
                     std::span<const float> values) {
    int i = 0, j = 0, columns = 0, rows = 0;
    grid.GetNodeIndices(node, i, j);
    grid.GetPlanDimensions(columns, rows);
    if (i < 1 || i > columns + 1 || j < 1 || j > rows + 1)
        throw std::out_of_range("node " + std::to_string(node) + " lies outside the grid");
    const fdGradientWorkspace &workspace = fdGetGradientWorkspace();

    struct Around {
        int i, j;
        bool inside;
    };
    const Around around[] = {{i - 1, j - 1, i != 1 && j != 1},
                             {i - 1, j, i != 1 && j != rows + 1},
                             {i, j - 1, i != columns + 1 && j != 1},
                             {i, j, i != columns + 1 && j != rows + 1}};
    int taken[4];
    int takenCount = 0;
    for (const Around &cell : around)
        if (cell.inside && grid.IsCellActive(grid.CellIndex(cell.i, cell.j)))
            taken[takenCount++] = grid.CellIndex(cell.i, cell.j);
    if (takenCount == 0)
        return fdNoNodeValue;

    // The range is that of the values blended, whichever dataset they are.
    double minimum = 9999999999.0, maximum = -9999999999.0;
    double weights[4], estimates[4], weightSum = 0.0;
    const Pt2d plan = fdPlanPoint(grid, point);
    for (int k = 0; k < takenCount; ++k) {
        const std::size_t index = static_cast<std::size_t>(taken[k] - 1);
        fdCheckCellCount(index + 1, workspace.gradientX.size(), "the gradient arrays");
        fdCheckCellCount(index + 1, values.size(), "the values");
        const double value = values[index];
        minimum = std::min(minimum, value);
        maximum = std::max(maximum, value);
        const Pt3d centre = grid.GetCellCenter(taken[k]);
        const Pt2d centrePlan = fdPlanPoint(grid, centre);
        const double dx = point.x - centre.x, dy = point.y - centre.y, dz = point.z - centre.z;
        weights[k] = 1.0 / (dx * dx + dy * dy + dz * dz);
        weightSum += weights[k];
        estimates[k] = value + workspace.gradientX[index] * (plan.x - centrePlan.x) +
                       workspace.gradientY[index] * (plan.y - centrePlan.y);
    }
    float blended = 0.0f;
    for (int k = 0; k < takenCount; ++k)
        blended += static_cast<float>(weights[k] / weightSum * estimates[k]);
    return static_cast<float>(std::clamp(static_cast<double>(blended), minimum, maximum));
}
