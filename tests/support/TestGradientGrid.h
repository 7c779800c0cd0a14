#pragma once
// A cell-centred grid of square cells of size 1 for the gradient tests: cell
// (i, j) is number (j - 1) * columns + i, its centre lies at (i - 0.5,
// j - 0.5) in the plan and node (i, j) at (i - 1, j - 1). The plan is laid
// into 3-D by the orientation codes, at height `planeLevel` off it.

#include "source/display/fdGradientGrid.h"

#include <cstdlib>
#include <functional>
#include <vector>

class TestGradientGrid : public fdGradientGrid {
  public:
    TestGradientGrid(int columns, int rows, int iaxis = 1, int jaxis = 2)
        : m_columns(columns), m_rows(rows), m_iaxis(iaxis), m_jaxis(jaxis),
          m_active(static_cast<std::size_t>(columns * rows), true) {}

    bool IsCellCentred() const override { return cellCentred; }
    void GetPlanDimensions(int &columns, int &rows) const override {
        columns = m_columns;
        rows = m_rows;
    }
    void GetOrientationCodes(int &iaxis, int &jaxis) const override {
        iaxis = m_iaxis;
        jaxis = m_jaxis;
    }
    int CellIndex(int i, int j) const override { return (j - 1) * m_columns + i; }
    void GetCellIndices(int cell, int &i, int &j) const override {
        i = (cell - 1) % m_columns + 1;
        j = (cell - 1) / m_columns + 1;
    }
    bool IsCellActive(int cell) const override {
        return m_active[static_cast<std::size_t>(cell - 1)];
    }
    Pt3d GetCellCenter(int cell) const override {
        int i = 0, j = 0;
        GetCellIndices(cell, i, j);
        return Place(i - 0.5, j - 0.5);
    }
    void GetNodeIndices(int node, int &i, int &j) const override {
        i = (node - 1) % (m_columns + 1) + 1;
        j = (node - 1) / (m_columns + 1) + 1;
    }
    std::span<const float> ActiveDatasetValues() const override { return heldValues; }
    std::vector<float> ReadActiveDatasetValues() const override {
        ++reads;
        return fileValues;
    }

    int NodeNumber(int i, int j) const { return (j - 1) * (m_columns + 1) + i; }
    Pt3d NodePoint(int i, int j) const { return Place(i - 1.0, j - 1.0); }
    void SetActive(int i, int j, bool active) {
        m_active[static_cast<std::size_t>(CellIndex(i, j) - 1)] = active;
    }
    void SetAllActive(bool active) { m_active.assign(m_active.size(), active); }
    // One value per cell from the cell's plan centre.
    std::vector<float> Values(const std::function<double(double a, double b)> &field) const {
        std::vector<float> values;
        for (int cell = 1; cell <= m_columns * m_rows; ++cell) {
            int i = 0, j = 0;
            GetCellIndices(cell, i, j);
            values.push_back(static_cast<float>(field(i - 0.5, j - 0.5)));
        }
        return values;
    }

    bool cellCentred = true;
    double planeLevel = 0.0;
    std::vector<float> heldValues;
    std::vector<float> fileValues;
    mutable int reads = 0;

  private:
    Pt3d Place(double a, double b) const {
        switch (std::abs(m_iaxis) + std::abs(m_jaxis)) {
        case 4:
            return {a, planeLevel, b};
        case 5:
            return {planeLevel, a, b};
        default:
            return {a, b, planeLevel};
        }
    }

    int m_columns, m_rows, m_iaxis, m_jaxis;
    std::vector<bool> m_active;
};
