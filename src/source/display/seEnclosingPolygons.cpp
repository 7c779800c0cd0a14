#include "source/display/seEnclosingPolygons.h"

#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/coveragerec.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/view/vwProjectionKind.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/sePolygonSelection.h"
#include "source/display/seScreenGeometry.h"
#include "source/display/seSelectionLists.h"
#include "zylng/geometry/gmPointInPolygon.h"

#include <limits>

namespace {

std::vector<Pt2i> EpLoopPixels(const LoopPoints &a_loop) {
    std::vector<Pt2i> pixels;
    pixels.reserve(a_loop.locations.size());
    for (const Pt3d &point : a_loop.locations) {
        double x = 0, y = 0;
        vwWorldToScreen(point, x, y);
        pixels.emplace_back(static_cast<std::int32_t>(x + 0.5), static_cast<std::int32_t>(y + 0.5));
    }
    return pixels;
}

// Inside or on the outer loop and outside every hole (a click on a hole's
// boundary is not enclosed).
template <typename Test> bool EpLoopsEnclose(const PolygonLoops &a_loops, Test a_test) {
    if (a_test(a_loops.outer) < 0)
        return false;
    for (const LoopPoints &hole : a_loops.inner)
        if (a_test(hole) >= 0)
            return false;
    return true;
}

bool EpEncloses(const fpolyrec &a_polygon, const Pt2i &a_click) {
    PolygonLoops loops;
    a_polygon.GetLoopPoints(loops, false);
    if (vwGetProjectionKind() != vwPlanViewKind)
        return EpLoopsEnclose(loops, [&a_click](const LoopPoints &a_loop) {
            const std::vector<Pt2i> pixels = EpLoopPixels(a_loop);
            return gmPointInPolygon2D(pixels.data(), pixels.size(), a_click);
        });
    const Pt3d click = seClickWorld(a_click);
    return EpLoopsEnclose(loops, [&click](const LoopPoints &a_loop) {
        return gmPointInPolygon2D(a_loop.locations, click);
    });
}

// Selects the polygon and lists its basin.
void EpSelectWithBasin(fpolyrec *a_polygon) {
    a_polygon->SetSelected(1);
    if (DrainageUnit *basin = seBasinOfPolygon(a_polygon))
        g_selbasinlist.Append(basin);
}

} // namespace

void seFindEnclosingPolygons(const Pt2i &a_click, std::vector<fpolyrec *> &a_candidates) {
    a_candidates.clear();
    const zyl::coveragerec *coverage = feGetActiveCoverage();
    if (!coverage || !coverage->polylist.list)
        return;
    for (fpolyrec *polygon = coverage->polylist.list->next; polygon; polygon = polygon->next)
        if (polygon->visible && polygon->id != 0 && EpEncloses(*polygon, a_click))
            a_candidates.push_back(polygon);
}

int sePickPolygon(const Pt2i &a_click) {
    std::vector<fpolyrec *> candidates;
    seFindEnclosingPolygons(a_click, candidates);
    if (candidates.empty()) {
        seBeepOnMiss();
        return 0;
    }
    if (candidates.size() == 1)
        seTogglePolygon(candidates.front(), true);
    else
        seRunEnclosingPolygonsDialog(candidates);
    dpSetRedrawNeeded();
    return 1;
}

seEnclosingPolygonsChooser &seEnclosingPolygonsChooserHook() {
    static seEnclosingPolygonsChooser chooser;
    return chooser;
}

void seRunEnclosingPolygonsDialog(const std::vector<fpolyrec *> &a_candidates) {
    if (seEnclosingPolygonsChooserHook())
        seEnclosingPolygonsChooserHook()(a_candidates);
}

seEnclosingPolygonChoice::seEnclosingPolygonChoice(std::vector<fpolyrec *> a_candidates)
    : m_candidates(std::move(a_candidates)) {}

std::vector<std::string> seEnclosingPolygonChoice::EntryTexts() const {
    std::vector<std::string> texts;
    for (const fpolyrec *polygon : m_candidates)
        texts.push_back("Polygon #" + std::to_string(polygon->id));
    return texts;
}

void seEnclosingPolygonChoice::Start() {
    double smallest = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < m_candidates.size(); ++i)
        if (const double area = fePolyArea(m_candidates[i]); area < smallest) {
            smallest = area;
            m_highlighted = static_cast<int>(i);
        }
    if (m_candidates.empty() || m_candidates[m_highlighted]->selected)
        return;
    SelectHighlighted();
}

void seEnclosingPolygonChoice::Highlight(int a_index) {
    if (a_index == m_highlighted || a_index < 0 || a_index >= static_cast<int>(m_candidates.size()))
        return;
    fpolyrec *previous = m_candidates[m_highlighted];
    previous->SetSelected(0);
    if (DrainageUnit *basin = seBasinOfPolygon(previous); basin && seIsBasinSelected(basin))
        seToggleSelectedBasin(basin, true);
    m_highlighted = a_index;
    SelectHighlighted();
}

void seEnclosingPolygonChoice::Accept(int a_index) {
    if (a_index < 0 || a_index >= static_cast<int>(m_candidates.size()))
        return;
    m_highlighted = a_index;
    seTogglePolygon(m_candidates[m_highlighted], false);
}

void seEnclosingPolygonChoice::Cancel() {
    if (m_candidates.empty())
        return;
    m_candidates[m_highlighted]->SetSelected(0);
    RequestGraphicsRefresh();
}

void seEnclosingPolygonChoice::SelectHighlighted() {
    EpSelectWithBasin(m_candidates[m_highlighted]);
    RequestGraphicsRefresh();
}
