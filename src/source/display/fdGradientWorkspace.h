#pragma once
// The gradient of a dataset in every active cell of a cell-centred 2-D grid,
// estimated by weighted least squares from the neighbouring active cells:
// the workspace that holds it and the two steps of the estimate, gathering a
// cell's neighbours and accumulating its normal equations. Used on the
// user-interface thread only.

#include "source/display/fdGradientGrid.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

inline constexpr int fdMaxGradientNeighbours = 81;

struct fdGradientNeighbour {
    float value = 0.0f;
    double planA = 0.0;
    double planB = 0.0;
    double distanceSquared = 0.0; // in plan, to the centre of the cell in work
    int cellNumber = 0;
};

struct fdGradientWorkspace {
    // The symmetric 2 x 2 system of the cell in work in band form: row 0
    // holds A00 and A01, row 1 holds A11 and a 0.
    std::array<std::array<double, 2>, 2> normalMatrix{};
    std::array<double, 2> rightHandSide{};
    std::array<double, 2> gradientSolution{};
    // One gradient per cell (index cell number - 1) along the plan axes.
    std::vector<float> gradientX;
    std::vector<float> gradientY;
    // The arrays put aside while another dataset's gradients are computed.
    std::optional<std::vector<float>> savedGradientX;
    std::optional<std::vector<float>> savedGradientY;
};

fdGradientWorkspace &fdGetGradientWorkspace();

// For a cell-centred grid: the workspace anew, with zero gradients for the
// cell count; nothing for a grid whose values lie on its nodes.
void fdInitGradientWorkspace(const fdGradientGrid &grid, int cellCount);
// Puts the gradient arrays aside and starts new ones for the cell count;
// only one pair can be aside (std::logic_error otherwise).
void fdPushGradientArrays(int cellCount);
// Drops the current arrays and brings back those put aside (none when none
// were).
void fdPopGradientArrays();
void fdFreeGradientWorkspace();

// The active cells around the cell, searched in square windows of half-width
// 2, 3 and 4 until one holds at least two; the farthest of them comes last.
// `values` holds one value per cell. Returns how many were found (0 or 1
// when even the widest window holds fewer than two).
int fdGatherGradientNeighbours(const fdGradientGrid &grid, int cellNumber, const Pt3d &centre,
                               std::span<const float> values,
                               std::vector<fdGradientNeighbour> &neighbours);
// Fills the workspace's normal equations for the cell at (a, b) with value
// `centreValue` from the first `count` neighbours: two weigh 1 each, more
// are weighted by distance, the farthest (last) with weight 0.
void fdAccumulateGradientEquations(double centreA, double centreB, double centreValue,
                                   const std::vector<fdGradientNeighbour> &neighbours, int count);
