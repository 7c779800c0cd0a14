#pragma once

#include "zylng/geometry/Pt.h"

namespace zyl::vtx_arr {

// The vertex-array modes name the client arrays a draw enables:
// 0 V, 1 N, 2 T, 3 none, 4 V N, 5 V N T, 6 V N, 7 V T, 8 V, 9 N T, 10 N,
// any other none (V positions, N normals, T 1-D texture coordinates).
bool ModeEnablesVertices(int mode);
bool ModeEnablesNormals(int mode);
bool ModeEnablesTexCoords(int mode);

// One vertex of the concrete arrays, handed to GL as one interleaved block.
struct Vtx_1F_3F_3F {
    float s = 0;
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 0;

    void SetNormal(float x_, float y_, float z_) { nx = x_, ny = y_, nz = z_; }
    void AddNormal(float x_, float y_, float z_) { nx += x_, ny += y_, nz += z_; }
    // Returns the length; a length of exactly 0 or 1 leaves the normal.
    float NormalizeNormal();
};
static_assert(sizeof(Vtx_1F_3F_3F) == 28, "GL reads the vertices with a stride of 28");

// Pushes the client-array state and enables and points the arrays of the
// mode over a block of vertices; glPopClientAttrib undoes it.
void BeginVertexBlockDraw(const Vtx_1F_3F_3F *first, int mode);

// Vertex storage that triangles, normals and drawing reach the vertices
// through. Positions are kept relative to the offset.
class ArrayBase {
  public:
    virtual ~ArrayBase() = default;
    virtual void GetExtents(Pt3d &min, Pt3d &max) = 0;
    // The position relative to the offset, or in world coordinates.
    virtual Pt3d &GetPoint(Pt3d &point, unsigned index, bool world) = 0;
    virtual void GetCount(int &count) = 0;
    virtual void SetNormal(unsigned index, float x, float y, float z) = 0;
    virtual void AddNormal(unsigned index, float x, float y, float z) = 0;
    virtual void NormalizeNormal(unsigned index) = 0;
    virtual void BeginDraw(int mode) = 0;
    virtual void EndDraw() = 0;
    // Leaves the no-data vertices out of the extents.
    virtual void SetNoData(float a, float b);
    // Bracket a rewrite of the vertices.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;

    void SetOffset(const Pt3d &offset) { m_offset = offset; }
    const Pt3d &GetOffset() const { return m_offset; }
    bool HasNoData() const { return m_noData; }
    float GetNoDataA() const { return m_noDataA; }
    float GetNoDataB() const { return m_noDataB; }

  protected:
    Pt3d m_offset{0, 0, 0};
    bool m_noData = false;
    float m_noDataB = 0;
    float m_noDataA = 0;
};

} // namespace zyl::vtx_arr
