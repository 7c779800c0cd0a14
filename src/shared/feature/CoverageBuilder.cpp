#include "shared/feature/CoverageBuilder.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/feature/PolygonLoopsFromArcs.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

template <typename First, typename... Rest>
bool UsableArrays(const First &a_first, const Rest &...a_rest) {
    return !a_first.empty() && ((a_rest.size() == a_first.size()) && ...);
}

// Calls the action with each run of equal consecutive ids: its id, first
// index and length.
template <typename Action> void ForEachRun(const std::vector<int> &a_ids, Action a_action) {
    for (size_t start = 0; start < a_ids.size();) {
        size_t end = start + 1;
        while (end < a_ids.size() && a_ids[end] == a_ids[start])
            ++end;
        a_action(a_ids[start], start, end - start);
        start = end;
    }
}

void SplitPoints(const std::vector<Pt3d> &a_points, std::vector<double> &a_x,
                 std::vector<double> &a_y, std::vector<double> &a_z) {
    for (const Pt3d &p : a_points) {
        a_x.push_back(p.x);
        a_y.push_back(p.y);
        a_z.push_back(p.z);
    }
}

void ReportBuilderError(const std::string &a_text) {
    zyl::ErrorStack::Instance().AddError(a_text.c_str());
}

template <typename... Arrays> void EmptyArrays(Arrays &...a_arrays) { (a_arrays.clear(), ...); }

} // namespace

class CoverageBuilderImpl {
  public:
    explicit CoverageBuilderImpl(zyl::coveragerec *a_coverage) : coverage(a_coverage) {}

    zyl::coveragerec *EnsureCoverage() {
        if (!coverage)
            coverage = feNewFeatureCoverage(nullptr, false, nullptr, false, "new coverage", -1);
        return coverage;
    }

    void AddFeaturePoints(const std::vector<int> &a_ids, const std::vector<double> &a_x,
                          const std::vector<double> &a_y, const std::vector<double> &a_z,
                          char a_kind) {
        if (!UsableArrays(a_ids, a_x, a_y, a_z) || !EnsureCoverage())
            return;
        for (size_t i = 0; i < a_ids.size(); ++i) {
            if (a_kind == 'n' && nodesById.count(a_ids[i])) {
                ReportBuilderError("Error: duplicate node id " + std::to_string(a_ids[i]) +
                                   ". Ignoring the node.");
                continue;
            }
            coverage->SetMaxNodeId(a_ids[i] - 1, true);
            const Pt3d location(a_x[i], a_y[i], a_z[i]);
            fpointrec *point = nullptr;
            feNewFeaturePoint(coverage, point, a_kind, &location);
            if (!point)
                continue;
            largestId = std::max(largestId, point->node->id);
            if (a_kind == 'n')
                nodesById[point->node->id] = point;
        }
        coverage->SetMaxNodeId(largestId, false);
        feSortFeaturePoints(a_kind == 'n' ? &coverage->nodelist : &coverage->pointlist);
    }

    int largestId = -1;
    zyl::coveragerec *coverage;
    std::map<int, fpointrec *> nodesById;
    std::map<int, farcrec *> arcsById;
};

CoverageBuilder::CoverageBuilder(zyl::coveragerec *a_coverage)
    : m_impl(std::make_unique<CoverageBuilderImpl>(a_coverage)) {}

CoverageBuilder::~CoverageBuilder() = default;

zyl::coveragerec *CoverageBuilder::Coverage() const { return m_impl->coverage; }

zyl::coveragerec *CoverageBuilder::Build(XyzArrays &a) {
    m_impl->EnsureCoverage();
    AddPoints(a.pointIds, a.pointX, a.pointY, a.pointZ);
    EmptyArrays(a.pointIds, a.pointX, a.pointY, a.pointZ);
    AddNodes(a.nodeIds, a.nodeX, a.nodeY, a.nodeZ);
    EmptyArrays(a.nodeIds, a.nodeX, a.nodeY, a.nodeZ);
    AddArcs(a.arcIds, a.firstNodeIds, a.secondNodeIds);
    EmptyArrays(a.arcIds, a.firstNodeIds, a.secondNodeIds);
    AddVertices(a.vertexArcIds, a.vertexX, a.vertexY, a.vertexZ);
    EmptyArrays(a.vertexArcIds, a.vertexX, a.vertexY, a.vertexZ);
    AddArcGroups(a.arcGroupIds, a.arcGroupArcIds);
    EmptyArrays(a.arcGroupIds, a.arcGroupArcIds);
    AddPolygons(a.polygonIds, a.polygonArcIds, a.innerLoops, a.materials);
    EmptyArrays(a.polygonIds, a.polygonArcIds, a.innerLoops, a.materials);
    return m_impl->coverage;
}

zyl::coveragerec *CoverageBuilder::Build(PointArrays &a) {
    m_impl->EnsureCoverage();
    AddPoints(a.pointIds, a.points);
    EmptyArrays(a.pointIds, a.points);
    AddNodes(a.nodeIds, a.nodes);
    EmptyArrays(a.nodeIds, a.nodes);
    AddArcs(a.arcIds, a.firstNodeIds, a.secondNodeIds);
    EmptyArrays(a.arcIds, a.firstNodeIds, a.secondNodeIds);
    AddVertices(a.vertexArcIds, a.vertices);
    EmptyArrays(a.vertexArcIds, a.vertices);
    AddArcGroups(a.arcGroupIds, a.arcGroupArcIds);
    EmptyArrays(a.arcGroupIds, a.arcGroupArcIds);
    AddPolygons(a.polygonIds, a.polygonArcIds, a.innerLoops, a.materials);
    EmptyArrays(a.polygonIds, a.polygonArcIds, a.innerLoops, a.materials);
    return m_impl->coverage;
}

void CoverageBuilder::AddPoints(const std::vector<int> &a_ids, const std::vector<double> &a_x,
                                const std::vector<double> &a_y, const std::vector<double> &a_z) {
    m_impl->AddFeaturePoints(a_ids, a_x, a_y, a_z, 'p');
}

void CoverageBuilder::AddPoints(const std::vector<int> &a_ids, const std::vector<Pt3d> &a_points) {
    std::vector<double> x, y, z;
    SplitPoints(a_points, x, y, z);
    AddPoints(a_ids, x, y, z);
}

void CoverageBuilder::AddNodes(const std::vector<int> &a_ids, const std::vector<double> &a_x,
                               const std::vector<double> &a_y, const std::vector<double> &a_z) {
    m_impl->AddFeaturePoints(a_ids, a_x, a_y, a_z, 'n');
}

void CoverageBuilder::AddNodes(const std::vector<int> &a_ids, const std::vector<Pt3d> &a_points) {
    std::vector<double> x, y, z;
    SplitPoints(a_points, x, y, z);
    AddNodes(a_ids, x, y, z);
}

void CoverageBuilder::AddArcs(const std::vector<int> &a_ids, const std::vector<int> &a_firstNodeIds,
                              const std::vector<int> &a_secondNodeIds) {
    if (!UsableArrays(a_ids, a_firstNodeIds, a_secondNodeIds) || !m_impl->EnsureCoverage())
        return;
    zyl::coveragerec *coverage = m_impl->coverage;
    const auto node = [this](int a_id) -> fpointrec * {
        const auto found = m_impl->nodesById.find(a_id);
        return found == m_impl->nodesById.end() ? nullptr : found->second;
    };
    for (size_t i = 0; i < a_ids.size(); ++i) {
        const std::string id = std::to_string(a_ids[i]);
        if (m_impl->arcsById.count(a_ids[i])) {
            ReportBuilderError("Error: duplicate arc id " + id + ". Ignoring the arc.");
            continue;
        }
        farcrec *arc = nullptr;
        feNewFeatureArc(coverage, arc);
        if (!arc)
            continue;
        arc->id = a_ids[i];
        fpointrec *first = node(a_firstNodeIds[i]);
        fpointrec *second = node(a_secondNodeIds[i]);
        if (!first || !second) {
            ReportBuilderError("Error finding arc nodes. Deleting arc " + id);
            feDeleteArc(coverage, arc, false);
            continue;
        }
        m_impl->arcsById[a_ids[i]] = arc;
        arc->node[0] = first;
        arc->node[1] = second;
        feLinkArcEnd(first, arc, 0);
        feLinkArcEnd(second, arc, 1);
        feComputeArcMidpoint(coverage, arc);
    }
}

void CoverageBuilder::AddVertices(const std::vector<int> &a_arcIds, const std::vector<double> &a_x,
                                  const std::vector<double> &a_y, const std::vector<double> &a_z) {
    if (!UsableArrays(a_arcIds, a_x, a_y, a_z) || !m_impl->EnsureCoverage())
        return;
    zyl::coveragerec *coverage = m_impl->coverage;
    ForEachRun(a_arcIds, [&](int a_arcId, size_t a_start, size_t a_length) {
        const auto found = m_impl->arcsById.find(a_arcId);
        if (found == m_impl->arcsById.end())
            return;
        farcrec *arc = found->second;
        for (size_t k = 0; k < a_length; ++k) {
            fpointrec *vertex = nullptr;
            feNewFeaturePoint(coverage, vertex, 'v', nullptr);
            if (!vertex)
                return;
            auto *entry = new fpointptrrec;
            entry->fpoint = vertex;
            entry->next = arc->points;
            if (arc->points)
                arc->points->prev = entry;
            arc->points = entry;
        }
        fpointptrrec *entry = arc->points;
        for (size_t k = 0; k < a_length && entry; ++k, entry = entry->next)
            entry->fpoint->location = Pt3d(a_x[a_start + k], a_y[a_start + k], a_z[a_start + k]);
        feComputeArcMidpoint(coverage, arc);
    });
}

void CoverageBuilder::AddVertices(const std::vector<int> &a_arcIds,
                                  const std::vector<Pt3d> &a_points) {
    std::vector<double> x, y, z;
    SplitPoints(a_points, x, y, z);
    AddVertices(a_arcIds, x, y, z);
}

void CoverageBuilder::AddArcGroups(const std::vector<int> &a_groupIds,
                                   const std::vector<int> &a_arcIds) {
    if (!UsableArrays(a_groupIds, a_arcIds) || !m_impl->EnsureCoverage())
        return;
    zyl::coveragerec *coverage = m_impl->coverage;
    ForEachRun(a_groupIds, [&](int, size_t a_start, size_t a_length) {
        farcgrouprec *group = nullptr;
        feNewFeatureArcGroup(coverage, group);
        if (!group)
            return;
        farcptrrec *last = group->arcs;
        while (last && last->next)
            last = last->next;
        for (size_t k = a_start; k < a_start + a_length; ++k) {
            const auto found = m_impl->arcsById.find(a_arcIds[k]);
            if (found != m_impl->arcsById.end())
                feAddArcToArcPtrListEnd(found->second, group->arcs, last);
        }
    });
    feSortFeatureArcs(&coverage->arclist);
}

void CoverageBuilder::AddPolygons(const std::vector<int> &a_polygonIds,
                                  const std::vector<int> &a_arcIds,
                                  const std::vector<int> &a_innerLoops,
                                  const std::vector<int> &a_materials) {
    if (!UsableArrays(a_polygonIds, a_arcIds, a_innerLoops) || !m_impl->EnsureCoverage())
        return;
    zyl::coveragerec *coverage = m_impl->coverage;
    size_t runs = 0;
    ForEachRun(a_polygonIds, [&runs](int, size_t, size_t) { ++runs; });
    bool universalGiven = false;
    size_t run = 0;
    ForEachRun(a_polygonIds, [&](int a_polyId, size_t a_start, size_t a_length) {
        const size_t k = run++;
        fpolyrec *poly = nullptr;
        if (a_polyId == 0) {
            universalGiven = true;
            poly = coverage->polylist.list;
        } else {
            feNewFeaturePoly(coverage, poly);
            if (!poly)
                return;
            poly->id = a_polyId;
        }
        std::vector<farcrec *> outer;
        std::map<int, std::vector<farcrec *>> holes;
        for (size_t e = a_start; e < a_start + a_length; ++e) {
            const auto found = m_impl->arcsById.find(a_arcIds[e]);
            if (found == m_impl->arcsById.end()) {
                if (a_polyId == 0)
                    continue;
                feUnlinkPoly(coverage, poly);
                return;
            }
            (a_innerLoops[e] == 0 ? outer : holes[a_innerLoops[e]]).push_back(found->second);
        }
        const bool labelled = a_polyId != 0;
        if (!outer.empty()) {
            feBuildOutsidePolygonFromArcs(coverage, poly, outer.data(),
                                          static_cast<int>(outer.size()), true);
            if (labelled)
                poly->ComputeLabelLocation();
        }
        for (auto &[loop, arcs] : holes) {
            feBuildInsidePolygonFromArcs(coverage, poly, arcs.data(), static_cast<int>(arcs.size()),
                                         true);
            if (labelled)
                poly->ComputeLabelLocation();
        }
        if (a_materials.size() == runs && poly->atts)
            poly->atts->material = a_materials[k];
    });
    if (!universalGiven)
        feiUpdateUniversalPolygon(coverage);
    feSortFeaturePolys(&coverage->polylist);
}
