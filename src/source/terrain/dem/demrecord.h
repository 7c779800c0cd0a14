#pragma once

#include "source/terrain/dem/DemBilinear.h"
#include "source/terrain/dem/DemColumns.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct ContourListRec;
struct cnContourLabelList;

namespace zyl {
class LaICoordSys;
class ETreeItemDEM;
} // namespace zyl

namespace zyl::dem {

// Cell flag bits. Bits 2 to 4 are working marks of delineation.
inline constexpr std::uint8_t kCellActive = 1;
inline constexpr std::uint8_t kCellSelected = 32;
inline constexpr std::uint8_t kCellDepression = 64;

struct demcell {
    float elevation = 0;
    std::uint8_t flags = 0;

    bool IsActive() const { return (flags & kCellActive) != 0; }
    void SetElevation(float a_elevation) {
        elevation = a_elevation;
        flags |= kCellActive;
    }
};

// Drainage data of a cell, held only while delineation needs it.
struct demcelldata {
    std::int32_t flowAccumulation = 0;
    std::uint8_t flowDirection = 0;
    std::int16_t basinId = -1;
    double drainValue = 0;
    // Along the flow path to the basin's outlet.
    double flowDistance = 0;
};

// Where a point falls in a grid: -1 indices when outside.
struct DemCellHit {
    std::int32_t col = -1;
    std::int32_t row = -1;
    bool noData = true;
};

// The world point under the main view's cursor and the cell there; no
// cell when the cursor shows no point of the world.
struct DemCursorHit {
    double x = 0;
    double y = 0;
    DemCellHit cell;
};

struct DemEdgeHit {
    DemCellHit cell;
    bool onEdge = false;
};

// A regular raster of elevations. Extents are cell centres: column c lies at
// xMin + c*dx, row r (0 the south row) at yMin + r*dy.
class demrecord {
  public:
    demrecord(std::int32_t a_numRows, std::int32_t a_numCols, double a_xMax, double a_xMin,
              double a_yMax, double a_yMin, double a_dx, double a_dy, std::string a_name,
              bool a_allocCellData);
    ~demrecord();
    demrecord(const demrecord &) = delete;
    demrecord &operator=(const demrecord &) = delete;

    std::int32_t NumCols() const { return numCols; }
    std::int32_t NumRows() const { return numRows; }
    double GetXMin() const { return xMin; }
    double GetYMin() const { return yMin; }
    double GetXMax() const { return xMax; }
    double GetYMax() const { return yMax; }
    double GetDx() const { return dx; }
    double GetDy() const { return dy; }
    void SetXMin(double a_value) { xMin = a_value; }
    void SetYMin(double a_value) { yMin = a_value; }
    void SetXMax(double a_value) { xMax = a_value; }
    void SetYMax(double a_value) { yMax = a_value; }
    void SetDx(double a_value) { dx = a_value; }
    void SetDy(double a_value) { dy = a_value; }
    std::string GetName() const { return name; }
    std::int32_t GetId() const { return id; }
    bool IsVisible() const { return visible != 0; }
    bool HasCellData() const { return !cellData.empty(); }
    bool HasNormals() const { return !normals.empty(); }
    std::int32_t GetNormalCode(std::int32_t a_col, std::int32_t a_row) const {
        return HasNormals() ? normals[a_col][a_row] : -1;
    }
    std::shared_ptr<LaICoordSys> GetCoordSys() const { return coordSys; }
    ETreeItemDEM *GetTreeItem() const { return treeItem; }

    void SetVisible(bool a_visible, bool a_updateItem);
    void SetName(const std::string &a_name, bool a_keepItem);
    void AllocCellData();
    void ClearCellFlags(std::uint8_t a_mask);

    DemCellHit CellAt(double a_x, double a_y) const;
    DemCursorHit CellUnderCursor() const;
    DemEdgeHit CellAtEdgePoint(double a_x, double a_y) const;
    double CellCornerValues(std::int32_t a_col, std::int32_t a_row, double a_x, double a_y) const;
    bool IsGeographicExtent() const;

    // Smooths the active cells with a weighted 3 x 3 or 5 x 5 window,
    // a_iterations times, each change limited to a_maxChange; false (after a
    // warning) when the DEM is smaller than the window.
    // Writes the DEM as an elevation raster of the format (GisSdkLayers.h),
    // top row first, NODATA and depression cells as -9999; true when written.
    bool ExportThroughGisSdk(const std::string &a_file, unsigned a_format,
                             std::int32_t a_flags) const;

    bool Smooth(std::int32_t a_filterSize, std::int32_t a_iterations, bool a_storeCurrent,
                double a_filterRatio, double a_maxChange);

    // The lighting normal code of every cell from the triangles it forms
    // with its active neighbours; -1 for a cell without any. Whoever draws
    // with them frees them (normals.clear()) when done.
    void ComputeNormals();

    DemColumns<demcell> cells;
    DemColumns<demcelldata> cellData;
    // The cached contour lines; null until built.
    std::unique_ptr<ContourListRec> contours;
    std::unique_ptr<cnContourLabelList> contourLabels;

  private:
    friend void SetDemListFields(demrecord &, std::int32_t, ETreeItemDEM *);

    using FilterKernel = std::array<std::array<float, 5>, 5>;
    void PrepareFilter(std::int32_t a_filterSize, bool a_storeCurrent);
    // The weight of the neighbour a_i columns and a_j rows away.
    float FilterWeight(std::int32_t a_i, std::int32_t a_j) const;
    void BuildFilterKernel(std::int32_t a_col, std::int32_t a_row, std::int32_t a_filterSize,
                           double a_filterRatio, FilterKernel &a_kernel) const;
    void ApplyFilterKernel(std::int32_t a_col, std::int32_t a_row, std::int32_t a_filterSize,
                           double a_maxChange, const FilterKernel &a_kernel);

    std::int32_t numRows;
    std::int32_t numCols;
    double yMax, yMin, xMax, xMin;
    double dx, dy;
    std::string name;
    std::uint8_t visible = 1;
    ETreeItemDEM *treeItem = nullptr;
    std::int32_t id = -1;

  public:
    DemColumns<std::int32_t> normals;
    DemColumns<float> savedElevations;
    std::array<float, 17> filterWeights{};

  private:
    std::shared_ptr<LaICoordSys> coordSys;
};

// The DEM list's access to a record's id and tree item.
void SetDemListFields(demrecord &a_dem, std::int32_t a_id, ETreeItemDEM *a_item);

} // namespace zyl::dem
