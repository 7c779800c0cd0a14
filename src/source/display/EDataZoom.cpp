#include "source/display/EDataZoom.h"

#include "shared/feature/coveragerec.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/tiGetTreeExtents.h"
#include "source/Main/ZoomBox.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/tinrecord.h"

#include <algorithm>

namespace DataZooming {

void EDataZoom::Zoom() {
    AddExtents();
    ZoomToExtents();
}

void EDataZoom::ZoomToExtents() {
    if (!m_collected)
        return;
    ZoomBox box{m_xmin, m_xmax, m_ymin, m_ymax, 1};
    if (dpZoomToBoxHook())
        dpZoomToBoxHook()(box);
    else
        WidenZoomBox(box);
    m_xmin = box.xmin;
    m_xmax = box.xmax;
    m_ymin = box.ymin;
    m_ymax = box.ymax;
}

void EDataZoom::AddPosition(double x, double y) {
    m_xmin = std::min(m_xmin, x);
    m_xmax = std::max(m_xmax, x);
    m_ymin = std::min(m_ymin, y);
    m_ymax = std::max(m_ymax, y);
    m_collected = true;
}

void EDataZoom::AddVertices(const vertexset &vertices) {
    for (const vertexrec *vertex = vertices.head; vertex; vertex = vertex->next)
        AddPosition(vertex->x, vertex->y);
}

void EDataZoomScatter::AddExtents() {
    if (m_scatter)
        AddVertices(m_scatter->vertices);
}

void EDataZoomTin::AddExtents() {
    if (m_tin)
        AddVertices(m_tin->vertices);
}

void EDataZoomDem::AddExtents() {
    const auto dem = zyl::dem::GetActiveDem();
    if (!dem || dem->cells.empty())
        return;
    for (std::int32_t col = 0; col < dem->NumCols(); ++col)
        for (std::int32_t row = 0; row < dem->NumRows(); ++row)
            if (dem->cells[col][row].IsActive())
                AddPosition(dem->GetXMin() + col * dem->GetDx(),
                            dem->GetYMin() + row * dem->GetDy());
}

void EDataZoomCoverage::AddExtents() {
    if (!m_coverage)
        return;
    Pt3d lower, upper;
    if (!m_coverage->GetExtents(lower, upper))
        return;
    AddPosition(lower.x, lower.y);
    AddPosition(upper.x, upper.y);
}

void EDataZoomTree::AddExtents() {
    Pt3d lower{1.7976931348623157e308, 1.7976931348623157e308, 0.0};
    Pt3d upper{-1.7976931348623157e308, -1.7976931348623157e308, 0.0};
    unsigned char failure = 1;
    tiGetTreeExtents(tiGetActiveTree(), lower, upper, failure);
    if (failure)
        return;
    AddPosition(lower.x, lower.y);
    AddPosition(upper.x, upper.y);
}

} // namespace DataZooming

std::function<void(ZoomBox &box)> &dpZoomToBoxHook() {
    static std::function<void(ZoomBox & box)> hook;
    return hook;
}
