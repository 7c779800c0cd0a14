#pragma once
// Where a structured grid lies: origin, rotation about Z, grid lines along
// the local axes and the direction in which the I, J and K indexes run.

#include "zylng/geometry/Pt.h"

#include <vector>

namespace zyl {

class GridGeometry {
  public:
    GridGeometry();
    virtual ~GridGeometry() = default;

    virtual void SetOrigin(const Pt3d &a_origin);
    virtual void SetAngle(double a_degrees);

    Pt3d GetOrigin() const { return origin; }
    double GetAngle() const { return angle; }
    int GetNumbering() const { return numbering; }

    // Axis codes: 1 X, 2 Y, 3 Z; the sign is ignored here.
    const std::vector<double> &GetSteps(int a_axis) const;
    void SetSteps(int a_axis, const std::vector<double> &a_steps);
    // Codes of the I, J and K axes; a negative code counts from the last step.
    void GetOrientation(int &a_i, int &a_j, int &a_k) const;
    void SetOrientation(int a_i, int a_j, int a_k);

    int GetNumCells() const;
    int CellIdFromIJ(int a_i, int a_j) const;
    int IFromCellId(int a_id) const;
    int JFromCellId(int a_id) const;
    double GetPointX(int a_i, int a_j) const;
    double GetPointY(int a_i, int a_j) const;
    Pt3d GetCellCenterLocal(int a_id) const;
    Pt3d GetCellCenter(int a_id) const;
    Pt3d LocalToWorld(const Pt3d &a_pt) const;
    Pt3d WorldToLocal(const Pt3d &a_pt) const;
    // 0-based interval of the steps that holds the value, -1 outside.
    int FindStepIndex(int a_axis, double a_value) const;
    // 0-based intervals along X, Y, Z (-1 skips one) to 1-based i, j, k;
    // outputs that no rule sets keep their values.
    void StepIndexesToIjk(int a_x, int a_y, int a_z, int &a_i, int &a_j, int &a_k) const;

    bool twoD = true;
    int numbering = 0;

  private:
    void UpdateTransforms();
    int CellsAlong(int a_axis) const;
    int NumI() const { return CellsAlong(orientation[0]); }
    int NumJ() const { return CellsAlong(orientation[1]); }

    Pt3d origin;
    double angle = 0.0;
    std::vector<double> steps[3];
    int orientation[3] = {1, 1, 1};
    double toWorld[4][4];
    double toLocal[4][4];
};

} // namespace zyl
