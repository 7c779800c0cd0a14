#include "source/display/fdGradientWorkspace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

std::vector<float> fdNewGradientArray(int cellCount) {
    if (cellCount < 0)
        throw std::invalid_argument("gradient arrays for " + std::to_string(cellCount) + " cells");
    return std::vector<float>(static_cast<std::size_t>(cellCount), 0.0f);
}

float fdNeighbourValue(std::span<const float> values, int cellNumber) {
    if (cellNumber < 1 || static_cast<std::size_t>(cellNumber) > values.size())
        throw std::out_of_range("cell " + std::to_string(cellNumber) + " has no value among " +
                                std::to_string(values.size()));
    return values[static_cast<std::size_t>(cellNumber - 1)];
}

// Appends the active cells of the window of half-width `half` around (i, j),
// rows outer and columns inner.
void fdGatherWindow(const fdGradientGrid &grid, int cellNumber, int i, int j, int half,
                    const Pt2d &centre, std::span<const float> values,
                    std::vector<fdGradientNeighbour> &neighbours) {
    int columns = 0, rows = 0;
    grid.GetPlanDimensions(columns, rows);
    for (int row = std::max(1, j - half); row <= std::min(rows, j + half); ++row)
        for (int column = std::max(1, i - half); column <= std::min(columns, i + half); ++column) {
            const int other = grid.CellIndex(column, row);
            if (other == cellNumber || !grid.IsCellActive(other))
                continue;
            if (neighbours.size() == fdMaxGradientNeighbours)
                return;
            const Pt2d plan = fdPlanPoint(grid, grid.GetCellCenter(other));
            const double da = plan.x - centre.x;
            const double db = plan.y - centre.y;
            neighbours.push_back(
                {fdNeighbourValue(values, other), plan.x, plan.y, da * da + db * db, other});
        }
}

} // namespace

Pt2d fdPlanPoint(const fdGradientGrid &grid, const Pt3d &point) {
    int iaxis = 0, jaxis = 0;
    grid.GetOrientationCodes(iaxis, jaxis);
    switch (std::abs(iaxis) + std::abs(jaxis)) {
    case 4:
        return {point.x, point.z};
    case 5:
        return {point.y, point.z};
    default:
        return {point.x, point.y};
    }
}

fdGradientWorkspace &fdGetGradientWorkspace() {
    static fdGradientWorkspace workspace;
    return workspace;
}

void fdInitGradientWorkspace(const fdGradientGrid &grid, int cellCount) {
    if (!grid.IsCellCentred())
        return;
    std::vector<float> gradientX = fdNewGradientArray(cellCount);
    std::vector<float> gradientY = fdNewGradientArray(cellCount);
    fdFreeGradientWorkspace();
    fdGradientWorkspace &workspace = fdGetGradientWorkspace();
    workspace.gradientX = std::move(gradientX);
    workspace.gradientY = std::move(gradientY);
}

void fdPushGradientArrays(int cellCount) {
    fdGradientWorkspace &workspace = fdGetGradientWorkspace();
    if (workspace.savedGradientX)
        throw std::logic_error("gradient arrays are already put aside");
    std::vector<float> gradientX = fdNewGradientArray(cellCount);
    std::vector<float> gradientY = fdNewGradientArray(cellCount);
    workspace.savedGradientX = std::move(workspace.gradientX);
    workspace.savedGradientY = std::move(workspace.gradientY);
    workspace.gradientX = std::move(gradientX);
    workspace.gradientY = std::move(gradientY);
}

void fdPopGradientArrays() {
    fdGradientWorkspace &workspace = fdGetGradientWorkspace();
    workspace.gradientX = std::move(workspace.savedGradientX).value_or(std::vector<float>());
    workspace.gradientY = std::move(workspace.savedGradientY).value_or(std::vector<float>());
    workspace.savedGradientX.reset();
    workspace.savedGradientY.reset();
}

void fdFreeGradientWorkspace() {
    fdGradientWorkspace &workspace = fdGetGradientWorkspace();
    workspace.normalMatrix = {};
    workspace.rightHandSide = {};
    workspace.gradientSolution = {};
    workspace.gradientX = std::vector<float>();
    workspace.gradientY = std::vector<float>();
}

int fdGatherGradientNeighbours(const fdGradientGrid &grid, int cellNumber, const Pt3d &centre,
                               std::span<const float> values,
                               std::vector<fdGradientNeighbour> &neighbours) {
    int i = 0, j = 0;
    grid.GetCellIndices(cellNumber, i, j);
    const Pt2d plan = fdPlanPoint(grid, centre);
    for (int half = 2; half <= 4; ++half) {
        neighbours.clear();
        fdGatherWindow(grid, cellNumber, i, j, half, plan, values, neighbours);
        if (neighbours.size() >= 2) {
            std::size_t farthest = 0;
            for (std::size_t k = 1; k < neighbours.size(); ++k)
                if (neighbours[k].distanceSquared > neighbours[farthest].distanceSquared)
                    farthest = k;
            std::swap(neighbours[farthest], neighbours.back());
            return static_cast<int>(neighbours.size());
        }
    }
    return static_cast<int>(neighbours.size());
}

void fdAccumulateGradientEquations(double centreA, double centreB, double centreValue,
                                   const std::vector<fdGradientNeighbour> &neighbours, int count) {
    fdGradientWorkspace &workspace = fdGetGradientWorkspace();
    auto &matrix = workspace.normalMatrix;
    matrix = {};
    workspace.rightHandSide = {};
    if (count > 0 && static_cast<std::size_t>(count) > neighbours.size())
        throw std::out_of_range(std::to_string(count) + " gradient neighbours asked of " +
                                std::to_string(neighbours.size()));
    if (count < 1)
        return;
    double s1 = 0.0, s2 = 0.0, t1 = 0.0, t2 = 0.0;
    const int used = count == 2 ? 2 : count - 1;
    const double farthest =
        std::sqrt(neighbours[static_cast<std::size_t>(count - 1)].distanceSquared);
    for (int k = 0; k < used; ++k) {
        const fdGradientNeighbour &neighbour = neighbours[static_cast<std::size_t>(k)];
        const double da = neighbour.planA - centreA;
        const double db = neighbour.planB - centreB;
        double weight = 1.0;
        if (count != 2) {
            const double distance = std::sqrt(neighbour.distanceSquared);
            const double scaled = (farthest - distance) / (farthest * distance);
            weight = scaled * scaled;
        }
        matrix[0][0] += weight * da * da;
        matrix[0][1] += weight * da * db;
        matrix[1][0] += weight * db * db;
        s1 += weight * da * neighbour.value;
        s2 += weight * db * neighbour.value;
        t1 += weight * da;
        t2 += weight * db;
    }
    workspace.rightHandSide = {s1 - centreValue * t1, s2 - centreValue * t2};
}
