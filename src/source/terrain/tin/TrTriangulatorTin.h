#pragma once

#include "zylng/triangulate/TrTriangulator.h"

#include <vector>

struct trianglelist;
struct vertexrec;
struct vertexset;

// Feeds the vertices of a TIN to the triangulation engine, numbered by their
// place in the list from 1, and makes each triangle it reports a TIN
// triangle attached to its corners. The vertices must not change during a
// run.
class TrTriangulatorTin : public zyl::TrTriangulator {
  public:
    TrTriangulatorTin(vertexset &vertices, trianglelist &triangles);

    int CurrentPointId() override { return m_pointId; }
    Pt3d CurrentPointLocation() override;
    int PointCount() override;
    void AdvancePoint() override;
    void BeginTriangles() override;
    void EndTriangles() override {}
    void AddTriangle(int a_id1, int a_id2, int a_id3) override;

  private:
    std::vector<vertexrec *> m_byPoint;
    int m_pointId = 1;
    trianglelist &m_triangles;
    vertexset &m_vertices;
    vertexrec *m_current;
};
