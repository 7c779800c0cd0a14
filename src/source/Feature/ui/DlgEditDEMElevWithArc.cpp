#include "source/Feature/ui/DlgEditDEMElevWithArc.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "shared/contours/ContourListRec.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureQueries.h"
#include "shared/feature/fline.h"
#include "shared/feature/flineutl.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Feature/CoverageType.h"
#include "source/Hydrology/TopazResults.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "zylng/geometry/gmSegmentIntersection.h"

#include <algorithm>

namespace zyl {

namespace {

constexpr int demElevKv4CulvertCoverage = 25;
constexpr int demElevRoadwayCenterline = 47;
constexpr int demElevCulvertCrossingCenterline = 48;

// The first arc of the culvert coverages that crosses the roadway; none
// when no culvert crossing centerline does.
farcrec *demElevCrossingCulvert(farcrec *a_roadway) {
    std::vector<coveragerec *> coverages;
    feGetCoveragesOfType(coverages, demElevKv4CulvertCoverage, nullptr);
    for (coveragerec *coverage : coverages) {
        std::vector<farcrec *> arcs;
        feGetArcVector(coverage, arcs);
        for (farcrec *arc : arcs)
            if (arc != a_roadway && arc->Type() == demElevCulvertCrossingCenterline &&
                a_roadway->Intersects(arc) == 1)
                return arc;
    }
    return nullptr;
}

// Where the first segment of the roadway, in order, crosses a segment of the
// culvert; the origin when none does.
Pt3d demElevCrossingPoint(const farcrec *a_roadway, const farcrec *a_culvert) {
    std::vector<Pt3d> road;
    std::vector<Pt3d> culvert;
    feGetArcPoints(a_roadway, road, nullptr);
    feGetArcPoints(a_culvert, culvert, nullptr);
    for (std::size_t i = 0; i + 1 < road.size(); ++i) {
        for (std::size_t j = 0; j + 1 < culvert.size(); ++j) {
            double x = 0.0;
            double y = 0.0;
            if (gmIntersectLineSegmentsNoTol(road[i], road[i + 1], culvert[j], culvert[j + 1], &x,
                                             &y, nullptr, nullptr) == 1)
                return Pt3d(x, y);
        }
    }
    return Pt3d(0.0, 0.0);
}

} // namespace

CDlgEditDEMElevWithArc::CDlgEditDEMElevWithArc(farcrec *a_arc, bool a_snap)
    : CDlgEditElevProfile(a_snap), m_arc(a_arc) {}

void CDlgEditDEMElevWithArc::BuildProfile() {
    setWindowTitle("Edit DEM Elevations");
    if (!m_arc) {
        std::vector<farcrec *> selected;
        const int count = feGetSelectedArcs(selected);
        if (count != 1) {
            mfc::ShowMessage(2, count == 0 ? "An arc must be selected in order to edit elevations."
                                           : "Only one arc can be selected in order to edit DEM "
                                             "elevations.");
            EndDialog(mfc::IDCANCEL);
            return;
        }
        m_arc = selected.front();
    }
    const std::shared_ptr<dem::demrecord> dem = dem::GetActiveDem();
    std::vector<Pt3d> points;
    feGetArcPoints(m_arc, points, nullptr);
    m_cells.clear();
    if (!points.empty()) {
        const dem::DemCellHit first = dem->CellAt(points.front().x, points.front().y);
        if (!first.noData)
            m_cells.emplace_back(first.col, first.row);
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        feDemCellsAlongSegment(*dem, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y,
                               m_cells);
    m_profile.clear();
    // The arc's length is spread evenly over the cells; a lone cell sits at 0.
    const double spacing =
        m_cells.size() > 1 ? feGetPolylineLength2D(points) / double(m_cells.size() - 1) : 0.0;
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_profile.push_back(epMakeProfilePoint(
            double(i) * spacing, dem->cells[m_cells[i].first][m_cells[i].second].elevation));
}

void CDlgEditDEMElevWithArc::OnOK() {
    const std::shared_ptr<dem::demrecord> dem = dem::GetActiveDem();
    for (std::size_t i = 0; dem && i < m_cells.size(); ++i)
        dem->cells[m_cells[i].first][m_cells[i].second].elevation = float(m_profile[i].z);
    if (dmTopazResultsPresent()) {
        mfc::ShowMessage(2, "Rerun TOPAZ after completing ALL of your elevation edits to "
                            "recompute flow directions and accumulations or results could be "
                            "misleading.");
        dmTopazResultsPresent() = false;
    }
    if (dem)
        dem->contours.reset();
    dpSetDisplayFlag(1, true);
    CDialogJUVL::OnOK();
}

void CDlgEditDEMElevWithArc::SnapRoadwayToCulvert() {
    if (!m_arc || m_arc->Type() != demElevRoadwayCenterline)
        return;
    farcrec *culvert = demElevCrossingCulvert(m_arc);
    const std::shared_ptr<dem::demrecord> dem = dem::GetActiveDem();
    if (!culvert || !dem)
        return;
    const Pt3d crossing = demElevCrossingPoint(m_arc, culvert);
    const dem::DemCellHit hit = dem->CellAt(crossing.x, crossing.y);
    if (hit.noData)
        return;
    const auto lowest = std::min_element(m_profile.begin(), m_profile.end(),
                                         [](const Pt3d &a, const Pt3d &b) { return a.y < b.y; });
    const auto inCrossingCell =
        std::find(m_cells.begin(), m_cells.end(), DemCellIndex(hit.col, hit.row));
    if (lowest == m_profile.end() || inCrossingCell == m_cells.end())
        return;
    m_profile[std::size_t(inCrossingCell - m_cells.begin())].z = lowest->y;
    UpdatePlot();
    UpdateElevationEdit();
}

} // namespace zyl

bool feRunEditDEMElevWithArc(farcrec *a_arc, bool a_snap) {
    zyl::CDlgEditDEMElevWithArc dialog(a_arc, a_snap);
    if (dialog.DoModal() != zyl::mfc::IDOK)
        return false;
    RequestGraphicsRefresh();
    return true;
}
