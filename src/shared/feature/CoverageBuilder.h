#pragma once
// A coverage made from plain arrays keyed by id, as the coverage storage
// writes them: points, nodes, arcs by their node ids, vertices, arc groups
// and polygons by arc ids. The topology is taken as the arrays give it.
#include "zylng/geometry/Pt.h"

#include <memory>
#include <vector>

namespace zyl {
class coveragerec;
}
class CoverageBuilderImpl;

class CoverageBuilder {
  public:
    // The input of one whole build, coordinates as separate arrays.
    struct XyzArrays {
        std::vector<int> pointIds;
        std::vector<double> pointX, pointY, pointZ;
        std::vector<int> nodeIds;
        std::vector<double> nodeX, nodeY, nodeZ;
        std::vector<int> arcIds, firstNodeIds, secondNodeIds;
        // The vertices of one arc stand together, in order along the arc.
        std::vector<int> vertexArcIds;
        std::vector<double> vertexX, vertexY, vertexZ;
        // The entries of one group stand together.
        std::vector<int> arcGroupIds, arcGroupArcIds;
        // The entries of one polygon stand together; 0 is the universal one.
        std::vector<int> polygonIds, polygonArcIds;
        // 0 for the outer loop, k for the k-th hole.
        std::vector<int> innerLoops;
        // One per polygon, in the order of the polygons.
        std::vector<int> materials;
    };
    // The same with each location as one point.
    struct PointArrays {
        std::vector<int> pointIds;
        std::vector<Pt3d> points;
        std::vector<int> nodeIds;
        std::vector<Pt3d> nodes;
        std::vector<int> arcIds, firstNodeIds, secondNodeIds;
        std::vector<int> vertexArcIds;
        std::vector<Pt3d> vertices;
        std::vector<int> arcGroupIds, arcGroupArcIds;
        std::vector<int> polygonIds, polygonArcIds, innerLoops, materials;
    };

    // Null: a coverage named "new coverage" is made on first use. The
    // coverage is never the builder's: its owner frees it.
    explicit CoverageBuilder(zyl::coveragerec *a_coverage = nullptr);
    ~CoverageBuilder();
    CoverageBuilder(const CoverageBuilder &) = delete;
    CoverageBuilder &operator=(const CoverageBuilder &) = delete;

    // Runs every step with its arrays and empties them; always gives the
    // coverage.
    zyl::coveragerec *Build(XyzArrays &a_arrays);
    zyl::coveragerec *Build(PointArrays &a_arrays);

    // A call whose first array is empty, or whose arrays differ in length,
    // does nothing.
    void AddPoints(const std::vector<int> &a_ids, const std::vector<double> &a_x,
                   const std::vector<double> &a_y, const std::vector<double> &a_z);
    void AddPoints(const std::vector<int> &a_ids, const std::vector<Pt3d> &a_points);
    void AddNodes(const std::vector<int> &a_ids, const std::vector<double> &a_x,
                  const std::vector<double> &a_y, const std::vector<double> &a_z);
    void AddNodes(const std::vector<int> &a_ids, const std::vector<Pt3d> &a_points);
    // Only nodes made by this builder are found; an arc missing one is
    // reported on the error stack and deleted.
    void AddArcs(const std::vector<int> &a_ids, const std::vector<int> &a_firstNodeIds,
                 const std::vector<int> &a_secondNodeIds);
    void AddVertices(const std::vector<int> &a_arcIds, const std::vector<double> &a_x,
                     const std::vector<double> &a_y, const std::vector<double> &a_z);
    void AddVertices(const std::vector<int> &a_arcIds, const std::vector<Pt3d> &a_points);
    void AddArcGroups(const std::vector<int> &a_groupIds, const std::vector<int> &a_arcIds);
    // Materials may be empty; they are set only when there is one per
    // polygon.
    void AddPolygons(const std::vector<int> &a_polygonIds, const std::vector<int> &a_arcIds,
                     const std::vector<int> &a_innerLoops, const std::vector<int> &a_materials);

    zyl::coveragerec *Coverage() const;

  private:
    std::unique_ptr<CoverageBuilderImpl> m_impl;
};
