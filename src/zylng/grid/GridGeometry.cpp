#include "zylng/grid/GridGeometry.h"

#include "zylng/grid/GridCellNumbering.h"
#include "zylng/matrices/matrices.h"

#include <cstdlib>

namespace zyl {

namespace {

Pt3d Apply(const double a_m[4][4], const Pt3d &a_pt) {
    return {a_m[0][0] * a_pt.x + a_m[0][1] * a_pt.y + a_m[0][2] * a_pt.z + a_m[0][3],
            a_m[1][0] * a_pt.x + a_m[1][1] * a_pt.y + a_m[1][2] * a_pt.z + a_m[1][3],
            a_m[2][0] * a_pt.x + a_m[2][1] * a_pt.y + a_m[2][2] * a_pt.z + a_m[2][3]};
}

} // namespace

GridGeometry::GridGeometry() { UpdateTransforms(); }

void GridGeometry::SetOrigin(const Pt3d &a_origin) {
    origin = a_origin;
    UpdateTransforms();
}

void GridGeometry::SetAngle(double a_degrees) {
    angle = a_degrees;
    UpdateTransforms();
}

void GridGeometry::UpdateTransforms() {
    const double translation[4][4] = {
        {1, 0, 0, origin.x}, {0, 1, 0, origin.y}, {0, 0, 1, origin.z}, {0, 0, 0, 1}};
    double rotation[4][4];
    mxRotationXYZ(0.0, 0.0, angle, rotation);
    mxMultiply4x4(toWorld, translation, rotation);
    mxInvert4x4(toWorld, toLocal);
}

const std::vector<double> &GridGeometry::GetSteps(int a_axis) const {
    return steps[std::abs(a_axis) - 1];
}

void GridGeometry::SetSteps(int a_axis, const std::vector<double> &a_steps) {
    steps[std::abs(a_axis) - 1] = a_steps;
}

void GridGeometry::GetOrientation(int &a_i, int &a_j, int &a_k) const {
    a_i = orientation[0];
    a_j = orientation[1];
    a_k = orientation[2];
}

void GridGeometry::SetOrientation(int a_i, int a_j, int a_k) {
    orientation[0] = a_i;
    orientation[1] = a_j;
    orientation[2] = a_k;
}

int GridGeometry::CellsAlong(int a_axis) const {
    const std::vector<double> &s = steps[std::abs(a_axis) - 1];
    return s.empty() ? 0 : int(s.size()) - 1;
}

int GridGeometry::GetNumCells() const {
    const int nX = CellsAlong(1), nY = CellsAlong(2), nZ = CellsAlong(3);
    if (twoD)
        return steps[1].empty() ? 0 : nX * nY;
    return steps[2].empty() ? 0 : nX * nY * nZ;
}

int GridGeometry::CellIdFromIJ(int a_i, int a_j) const {
    return Grid2d_IdFromIJ(a_i, a_j, NumI(), NumJ(), numbering);
}

int GridGeometry::IFromCellId(int a_id) const {
    const int nI = NumI(), nJ = NumJ();
    if (numbering == 0)
        return ((a_id - 1) / nJ) % nI + 1;
    if (numbering == 1)
        return (a_id - 1) % nI + 1;
    return 0;
}

int GridGeometry::JFromCellId(int a_id) const {
    const int nI = NumI(), nJ = NumJ();
    if (numbering == 0)
        return (a_id - 1) % nJ + 1;
    if (numbering == 1)
        return ((a_id - 1) / nI) % nJ + 1;
    return 0;
}

double GridGeometry::GetPointX(int a_i, int a_j) const {
    const std::vector<double> &x = steps[0];
    const int n = int(x.size());
    const int ci = orientation[0], cj = orientation[1], ck = orientation[2];
    if (cj == 1)
        return x[a_j - 1];
    if (cj == -1)
        return x[n - a_j];
    if (ci == 1)
        return x[a_i - 1];
    if (ci == -1)
        return x[n - a_i];
    if (ck == 1)
        return x.front();
    if (ck == -1)
        return x.back();
    return origin.x;
}

double GridGeometry::GetPointY(int a_i, int a_j) const {
    const std::vector<double> &y = steps[1];
    const int n = int(y.size());
    const int ci = orientation[0], cj = orientation[1], ck = orientation[2];
    if (ci == -2)
        return y[n - a_i];
    if (ci == 2)
        return y[a_i - 1];
    if (cj == 2)
        return y[a_j - 1];
    if (cj == -2)
        return y[n - a_j];
    if (ck == 2)
        return y.front();
    if (ck == -2)
        return y.back();
    return origin.y;
}

Pt3d GridGeometry::GetCellCenterLocal(int a_id) const {
    const int i = IFromCellId(a_id), j = JFromCellId(a_id);
    return {(GetPointX(i, j) + GetPointX(i + 1, j + 1)) / 2.0,
            (GetPointY(i, j) + GetPointY(i + 1, j + 1)) / 2.0, 0.0};
}

Pt3d GridGeometry::GetCellCenter(int a_id) const { return LocalToWorld(GetCellCenterLocal(a_id)); }

Pt3d GridGeometry::LocalToWorld(const Pt3d &a_pt) const { return Apply(toWorld, a_pt); }

Pt3d GridGeometry::WorldToLocal(const Pt3d &a_pt) const { return Apply(toLocal, a_pt); }

int GridGeometry::FindStepIndex(int a_axis, double a_value) const {
    const std::vector<double> &s = steps[std::abs(a_axis) - 1];
    const int n = int(s.size());
    if (n == 0 || a_value < s.front() || a_value > s.back())
        return -1;
    int i = 0;
    while (i < n - 1 && a_value > s[i + 1])
        ++i;
    return i;
}

void GridGeometry::StepIndexesToIjk(int a_x, int a_y, int a_z, int &a_i, int &a_j, int &a_k) const {
    const int ci = orientation[0], cj = orientation[1], ck = orientation[2];
    const int nX = CellsAlong(1), nY = CellsAlong(2), nZ = CellsAlong(3);
    if (a_x != -1) {
        if (cj == 1)
            a_j = a_x + 1;
        else if (ci == 1)
            a_i = a_x + 1;
        else if (ci == -1)
            a_i = nX - a_x;
        else if (cj == -1)
            a_j = nX - a_x;
        else if (ck == 1)
            a_k = a_x + 1;
        else if (ck == -1)
            a_k = nX - a_x;
    }
    if (a_y != -1) {
        if (ci == -2)
            a_i = nY - a_y;
        else if (ci == 2)
            a_i = a_y + 1;
        else if (cj == 2)
            a_j = a_y + 1;
        else if (cj == -2)
            a_j = nY - a_y;
        else if (ck == 2)
            a_k = a_y + 1;
        else if (ck == -2)
            a_k = nY - a_y;
    }
    if (a_z != -1) {
        if (ck == -3)
            a_k = nZ - a_z;
        else if (ci == 3)
            a_i = a_z + 1;
        else if (ci == -3)
            a_i = nZ - a_z;
        else if (cj == 3)
            a_j = a_z + 1;
        else if (cj == -3)
            a_j = nZ - a_z;
        else if (ck == 3)
            a_k = a_z + 1;
    }
}

} // namespace zyl
