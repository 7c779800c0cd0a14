#pragma once

#include "shared/datasets/ESurface.h"
#include "shared/datasets/FunctionList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zyl {
class EMetadata;
class ETreeItem;
class LaICoordSys;
} // namespace zyl
struct ContourListRec;
namespace gssha {
class ECellAtts;
}
class ModClarkCells;

// One cell of a 2-D grid; `value` is its elevation.
struct fdcellrec {
    int id = 0;
    std::int16_t i = 0;
    std::int16_t j = 0;
    std::int16_t k = 1;
    float value = 0;
    bool active = true;
    bool selected = false;
    std::shared_ptr<ModClarkCells> modClark;
    std::shared_ptr<gssha::ECellAtts> cellAtts;

    // The GSSHA attributes, made empty on first use.
    std::shared_ptr<gssha::ECellAtts> fnGetSharedObject();
    void SetCellAtts(std::shared_ptr<gssha::ECellAtts> atts) { cellAtts = std::move(atts); }
};

struct fdnoderec {
    int id = 0;
    std::int16_t i = 0;
    std::int16_t j = 0;
    std::int16_t k = 0;
    float value = 0;
    bool active = true;
    bool selected = false;
    // Set by grid creation for nodes whose activity flag is zero.
    bool inactivemark = false;
};

// A 2-D grid: its cells and nodes, extents and axes, and its datasets. Values
// live on the cells (type 1) or on the nodes (type 0); activity flags are one
// per cell either way.
class fdgridrecord : public zyl::ESurface {
  public:
    fdgridrecord();
    ~fdgridrecord() override;
    fdgridrecord(const fdgridrecord &) = delete;
    fdgridrecord &operator=(const fdgridrecord &) = delete;

    bool GetExtents(Pt3d &min, Pt3d &max) override;
    bool GetBoundingPoly(std::vector<std::vector<Pt3d>> &loops) override;
    bool GetBoundary(std::vector<std::vector<Pt3d>> &loops) override;
    void InitSegmentIter(zyl::ESegmentIter &) override {}

    // The area of one cell of an evenly spaced plan grid.
    double GetCellArea() const;
    // With `updateTree` also the check box of the tree item.
    bool SetVisible(bool visible, bool updateTree);
    std::shared_ptr<zyl::LaICoordSys> GetCoordSys() const { return coordsys; }
    // True, after an error, when the grid has a real-world projection: the
    // display projection then follows the grid's.
    bool CheckDisplayProjection() const;
    // A node record with all fields zero and active. A grid whose elevation
    // dataset exists loses all its scalar datasets: a grid rebuilt node by
    // node starts without datasets.
    fdnoderec *fdNewNode(std::unique_ptr<fdnoderec> &out);
    // Replaces the cell and node records with new ones, each kind made in one
    // block; other subsystems keep pointers to single records. Throws
    // std::bad_alloc and then leaves the grid without records.
    void fdAllocateRecords(int cellCount, int nodeCount);

    int type = 1;
    int iaxis = -2;
    int jaxis = 1;
    int kaxis = 0;
    int ncellsx = 0;
    int ncellsy = 0;
    int ncellsz = 0;
    int id = 0;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    std::vector<double> xcoords, ycoords, zcoords;
    // The records in id order; the grid's record blocks own them.
    std::vector<fdcellrec *> cells;
    std::vector<fdnoderec *> nodes;
    // Set for grids whose edges are not evenly spaced: the grid frame then
    // places its lattice by the cells' own sizes.
    bool variablespacing = false;
    // The grid's rotation ("Bearing").
    double bearing = 0;
    bool contoursbuilt = false;
    bool datasetsreset = false;
    bool haselevfunc = false;
    FunctionList scalarlist;
    FunctionList vectorlist;
    std::vector<double> nodeelevs;
    double defaultelev = 0;
    // Freed whenever the values change, so that the contours are built again.
    std::unique_ptr<ContourListRec> contours;
    std::unique_ptr<zyl::EMetadata> metadata;
    zyl::ETreeItem *treeitem = nullptr;
    bool visible = true;
    std::shared_ptr<zyl::LaICoordSys> coordsys;

  private:
    std::vector<fdcellrec> m_cellBlock;
    std::vector<fdnoderec> m_nodeBlock;
};

// The cell and node counts of a grid (zeros for none).
void fdGetNumCellsAndNodes(const fdgridrecord *grid, int &cells, int &nodes);

// Builds the grid's elevation dataset "default": one step at time 0 holding
// the default elevation everywhere, displayed (and active when the list has
// no active dataset); a displayed dataset is reused. Kind 6 also fills
// `nodeelevs`.
void noBuildGridNodeElevationFunction(fdgridrecord *grid, int kind);

// On the current grid. Turns the grid's cell (cell-centred) or node elevations
// into a new scalar dataset named by the user ("edited_" and the displayed
// dataset's name proposed), made active and displayed. True when the user
// cancelled.
bool noBuildEditedPlaneGridNodeFunction();
// Copies the dataset's active step into `nodeelevs`: one to one for a
// mesh-centred grid, interpolated at every active node from the cells of a
// cell-centred one.
void noUpdateGridNodeElevations(functionrec *dataset);
// Copies the active dataset's active step (or the list's override values)
// into the cells' activity and the nodes' values.
void noUpdateGridCellsAndNodes();
