#pragma once
// A coverage that a test owns, outside every coverage list, released with
// all its features at the end of the test; helpers that build arcs in it.
#include "shared/feature/ArcEditing.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/coveragerec.h"

#include <vector>

namespace yvd_test {

class FeatureCoverage {
  public:
    FeatureCoverage()
        : m_coverage(feNewFeatureCoverage(nullptr, false, nullptr, false, "new coverage", -1)) {}
    ~FeatureCoverage() { feDeleteCoverage(m_coverage, nullptr); }
    FeatureCoverage(const FeatureCoverage &) = delete;
    FeatureCoverage &operator=(const FeatureCoverage &) = delete;

    zyl::coveragerec *get() const { return m_coverage; }
    zyl::coveragerec *operator->() const { return m_coverage; }

    farcrec *Arc(const std::vector<Pt3d> &a_points) {
        return feNewArcFromPointVector(m_coverage, a_points);
    }

    fpointrec *Node(const Pt3d &a_at) {
        fpointrec *node = nullptr;
        feNewFeaturePoint(m_coverage, node, 'n', &a_at);
        return node;
    }

    // An arc between two existing points through the given vertices, made
    // without any of the checks of the arc tools.
    farcrec *Joined(fpointrec *a_first, fpointrec *a_second, const std::vector<Pt3d> &a_vertices) {
        farcrec *arc = nullptr;
        feNewFeatureArc(m_coverage, arc);
        arc->node[0] = a_first;
        arc->node[1] = a_second;
        feLinkArcToNodes(arc);
        for (size_t k = 0; k < a_vertices.size(); ++k)
            feInsertVertexOnArc(m_coverage, arc, static_cast<int>(k), a_vertices[k], false);
        return arc;
    }

    int Nodes() const { return m_coverage->NumNodes(); }
    int Vertices() const { return m_coverage->NumVerts(); }
    int Arcs() const { return m_coverage->arclist.numfarcs; }

    std::vector<std::int32_t> ArcIds() const {
        std::vector<std::int32_t> ids;
        for (const farcrec *arc = m_coverage->arclist.list; arc; arc = arc->next)
            ids.push_back(arc->id);
        return ids;
    }

    std::vector<fpolyrec *> Polys() const {
        std::vector<fpolyrec *> polys;
        for (fpolyrec *poly = m_coverage->polylist.list; poly; poly = poly->next)
            polys.push_back(poly);
        return polys;
    }

  private:
    zyl::coveragerec *m_coverage;
};

// How many arc ends the node holds.
inline int EndsAtNode(const fpointrec *a_node) {
    int ends = 0;
    for (const farcptrrec *e = a_node->node->arclist; e; e = e->next)
        ++ends;
    return ends;
}

} // namespace yvd_test
