#include "zylng/geometry/GmMultiPolyIntersectionSorterTerse.h"

#include "zylng/geometry/geoms.h"
#include "zylng/misc/ZyEnsure.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zyl {

namespace {

// Parameters equal in single precision, relative to their size.
bool EqualT(double a_a, double a_b) {
    return std::fabs(a_a - a_b) <= std::fabs(a_a + a_b) * 1.1920928955078125e-7;
}

void Emit(const ix &a_entry, std::vector<int> &a_polyids, std::vector<double> &a_tvalues,
          std::vector<Pt3d> &a_pts) {
    a_polyids.push_back(a_entry.m_i);
    a_tvalues.push_back(a_entry.m_t);
    a_pts.push_back(a_entry.m_pt);
}

} // namespace

void GmMultiPolyIntersectionSorterTerse::Sort(GmMultiPolyIntersectorData *a_data,
                                              std::vector<int> &a_polyids,
                                              std::vector<double> &a_tvalues,
                                              std::vector<Pt3d> &a_pts, double a_tol) {
    m_d = a_data;
    m_tol = a_tol;
    RemoveCornerTouches();
    RemoveDuplicateEdges();
    SwapAdjacents();
    IntersectionsToPolyIdsAndTValues(a_polyids, a_tvalues, a_pts);
    FixArrays(a_polyids, a_tvalues);
}

std::vector<size_t> GmMultiPolyIntersectionSorterTerse::FindTGroups() const {
    const std::vector<ix> &ixs = m_d->m_ixs;
    std::vector<size_t> groups{0};
    for (size_t i = 1; i < ixs.size(); ++i)
        if (std::fabs(ixs[i].m_t - ixs[i - 1].m_t) > m_tol)
            groups.push_back(i);
    groups.push_back(ixs.size());
    return groups;
}

bool GmMultiPolyIntersectionSorterTerse::PolyInGroup(int a_poly,
                                                     const std::vector<size_t> &a_groups,
                                                     size_t a_group) const {
    for (size_t i = a_groups[a_group]; i < a_groups[a_group + 1]; ++i)
        if (m_d->m_ixs[i].m_i == a_poly)
            return true;
    return false;
}

GmMultiPolyIntersectionSorterTerse::Classified
GmMultiPolyIntersectionSorterTerse::FindPreviousNextNeither(const std::vector<size_t> &a_groups,
                                                            size_t a_group) const {
    Classified lists;
    const size_t groupCount = a_groups.size() - 1;
    for (size_t i = a_groups[a_group]; i < a_groups[a_group + 1]; ++i) {
        const int poly = m_d->m_ixs[i].m_i;
        if (a_group >= 1 && PolyInGroup(poly, a_groups, a_group - 1))
            lists.previous.push_back(i);
        else if (a_group + 1 < groupCount && PolyInGroup(poly, a_groups, a_group + 1))
            lists.next.push_back(i);
        else
            lists.neither.push_back(i);
    }
    return lists;
}

void GmMultiPolyIntersectionSorterTerse::RemoveEntries(std::vector<size_t> a_marked) {
    std::sort(a_marked.begin(), a_marked.end());
    a_marked.erase(std::unique(a_marked.begin(), a_marked.end()), a_marked.end());
    for (auto it = a_marked.rbegin(); it != a_marked.rend(); ++it)
        m_d->m_ixs.erase(m_d->m_ixs.begin() + static_cast<std::ptrdiff_t>(*it));
}

void GmMultiPolyIntersectionSorterTerse::RemoveCornerTouches() {
    ZY_ENSURE_TRUE_VOID(m_d->m_ixs.size() > 1);
    const std::vector<size_t> groups = FindTGroups();
    const size_t groupCount = groups.size() - 1;
    std::vector<size_t> marked;
    for (size_t g = 0; g < groupCount; ++g) {
        if (groups[g + 1] - groups[g] < 2)
            continue;
        const std::vector<size_t> neither = FindPreviousNextNeither(groups, g).neither;
        // A single touch in the last group survives; elsewhere touches at a
        // shared place are corner touches.
        if (g == 0 || g + 1 < groupCount || neither.size() >= 2)
            marked.insert(marked.end(), neither.begin(), neither.end());
    }
    RemoveEntries(marked);
}

void GmMultiPolyIntersectionSorterTerse::RemoveDuplicateEdges() {
    ZY_ENSURE_TRUE_VOID(m_d->m_ixs.size() > 1);
    const std::vector<ix> &ixs = m_d->m_ixs;
    const std::vector<size_t> groups = FindTGroups();
    const size_t groupCount = groups.size() - 1;
    std::vector<size_t> marked;
    for (size_t g = 0; g + 1 < groupCount; ++g) {
        if (groups[g + 1] - groups[g] < 2)
            continue;
        std::vector<size_t> starting;
        for (size_t i = groups[g]; i < groups[g + 1]; ++i) {
            const int poly = ixs[i].m_i;
            if ((g == 0 || !PolyInGroup(poly, groups, g - 1)) && PolyInGroup(poly, groups, g + 1))
                starting.push_back(i);
        }
        if (starting.size() < 2)
            continue;
        const std::vector<size_t> exits = FindPreviousNextNeither(groups, g + 1).previous;
        for (size_t h : starting) {
            const auto e = std::find_if(exits.begin(), exits.end(),
                                        [&](size_t a_i) { return ixs[a_i].m_i == ixs[h].m_i; });
            if (e == exits.end())
                continue;
            std::vector<Pt3d> loop;
            for (int index : m_d->m_polys[static_cast<size_t>(ixs[h].m_i - 1)])
                loop.push_back(m_d->m_points[static_cast<size_t>(index)]);
            // Of two polygons along the edge, the one on the right stays.
            if (gmTurnDirection(ixs[h].m_pt, ixs[*e].m_pt, gmComputeCentroid(loop), 0.0017453) == 1)
                continue;
            marked.push_back(h);
            marked.push_back(*e);
            break;
        }
    }
    RemoveEntries(marked);
}

void GmMultiPolyIntersectionSorterTerse::SwapAdjacents() {
    ZY_ENSURE_TRUE_VOID(m_d->m_ixs.size() > 1);
    std::vector<ix> &ixs = m_d->m_ixs;
    if (ixs.size() == 2) {
        const std::set<int> &polys1 = m_d->m_polys1;
        const std::set<int> &polys2 = m_d->m_polys2;
        if (!polys1.empty() && !polys1.count(ixs[0].m_i))
            std::swap(ixs[0], ixs[1]);
        else if (!polys2.empty() && !polys2.count(ixs[1].m_i))
            std::swap(ixs[0], ixs[1]);
        return;
    }
    size_t start = 1;
    if (EqualT(ixs[0].m_t, ixs[1].m_t) &&
        (ixs[2].m_i == ixs[0].m_i || (ixs.size() >= 4 && ixs[3].m_i == ixs[0].m_i))) {
        std::swap(ixs[0], ixs[1]);
        start = 2;
    }
    // At a place where one polygon is left and another entered, the exit
    // follows the entry it belongs to.
    for (size_t i = start; i < ixs.size(); ++i)
        if (EqualT(ixs[i].m_t, ixs[i - 1].m_t) && i >= 2 && ixs[i - 2].m_i == ixs[i].m_i)
            std::swap(ixs[i], ixs[i - 1]);
}

void GmMultiPolyIntersectionSorterTerse::IntersectionsToPolyIdsAndTValues(
    std::vector<int> &a_polyids, std::vector<double> &a_tvalues, std::vector<Pt3d> &a_pts) {
    a_polyids.clear();
    a_tvalues.clear();
    a_pts.clear();
    ZY_ENSURE_TRUE_VOID(!m_d->m_ixs.empty());
    if (m_d->m_ixs.size() == 1)
        Emit(m_d->m_ixs[0], a_polyids, a_tvalues, a_pts);
    else if (m_d->m_ixs.size() == 2)
        IntersectionsToPolyIdsAndTValuesFor2(a_polyids, a_tvalues, a_pts);
    else
        IntersectionsToPolyIdsAndTValuesFor3OrMore(a_polyids, a_tvalues, a_pts);
}

void GmMultiPolyIntersectionSorterTerse::IntersectionsToPolyIdsAndTValuesFor2(
    std::vector<int> &a_polyids, std::vector<double> &a_tvalues, std::vector<Pt3d> &a_pts) {
    const std::vector<ix> &ixs = m_d->m_ixs;
    const std::set<int> &polys1 = m_d->m_polys1;
    const std::set<int> &polys2 = m_d->m_polys2;
    if (EqualT(ixs[0].m_t, ixs[1].m_t) && !polys1.empty() && !polys2.empty() && polys1 != polys2) {
        Emit(polys1.count(ixs[0].m_i) ? ixs[1] : ixs[0], a_polyids, a_tvalues, a_pts);
        return;
    }
    Emit(ixs[0], a_polyids, a_tvalues, a_pts);
    Emit(ixs[1], a_polyids, a_tvalues, a_pts);
}

void GmMultiPolyIntersectionSorterTerse::IntersectionsToPolyIdsAndTValuesFor3OrMore(
    std::vector<int> &a_polyids, std::vector<double> &a_tvalues, std::vector<Pt3d> &a_pts) {
    ZY_ENSURE_TRUE_VOID(m_d->m_ixs.size() > 1);
    const std::vector<ix> &ixs = m_d->m_ixs;
    const std::vector<size_t> groups = FindTGroups();
    std::set<int> prev, cur;
    auto emitOne = [&](size_t a_i) {
        cur.insert(ixs[a_i].m_i);
        Emit(ixs[a_i], a_polyids, a_tvalues, a_pts);
    };
    for (size_t g = 0; g + 1 < groups.size(); ++g) {
        if (groups[g + 1] - groups[g] == 1) {
            emitOne(groups[g]);
        } else if (g == 0) {
            Classified lists = FindPreviousNextNeither(groups, g);
            if (lists.previous.empty() && lists.neither.empty())
                lists.neither = lists.next;
            for (size_t i : lists.neither)
                emitOne(i);
        } else {
            const Classified lists = FindPreviousNextNeither(groups, g);
            for (size_t i : lists.previous)
                if (!prev.count(ixs[i].m_i))
                    emitOne(i);
            if (cur.empty())
                for (size_t i : lists.next)
                    if (!prev.count(ixs[i].m_i))
                        emitOne(i);
            for (size_t i : lists.neither)
                emitOne(i);
            if (cur.empty())
                for (size_t i : lists.previous)
                    emitOne(i);
        }
        prev = cur;
        cur.clear();
    }
}

void GmMultiPolyIntersectionSorterTerse::FixArrays(std::vector<int> &a_polyids,
                                                   std::vector<double> &a_tvalues) {
    ZY_ENSURE_TRUE_VOID(!a_polyids.empty());
    if (a_polyids.size() == 1) {
        a_polyids.push_back(a_polyids.back());
        a_tvalues.push_back(a_tvalues.back());
    }
    if (m_d->m_polys2.empty() &&
        a_polyids[a_polyids.size() - 1] != a_polyids[a_polyids.size() - 2]) {
        a_polyids.push_back(a_polyids.back());
        a_tvalues.push_back(a_tvalues.back());
    }
    if (a_polyids.size() > 1)
        a_polyids.back() = -1;
    for (size_t i = 1; i < a_polyids.size(); ++i)
        if (a_polyids[i] == a_polyids[i - 1])
            a_polyids[i] = -1;
}

} // namespace zyl
