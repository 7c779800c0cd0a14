#pragma once

#include <functional>

class HydroTree;
struct ZoomBox;
struct scatterrec;
struct tinrecord;
struct vertexset;
namespace zyl {
class coveragerec;
}

namespace DataZooming {

// Collects the plan extents of one data object and zooms the main view onto
// them, a tenth of the span beyond each side. Built on the stack, run once.
class EDataZoom {
  public:
    virtual ~EDataZoom() = default;
    virtual void AddExtents() = 0;

    void Zoom();
    // Nothing happens when nothing was collected; otherwise the widened
    // extents are stored back before the view zooms to them.
    void ZoomToExtents();

    double m_xmin = 1.7976931348623157e308;
    double m_xmax = -1.7976931348623157e308;
    double m_ymin = 1.7976931348623157e308;
    double m_ymax = -1.7976931348623157e308;
    bool m_collected = false;

  protected:
    void AddPosition(double x, double y);
    void AddVertices(const vertexset &vertices);
};

class EDataZoomScatter : public EDataZoom {
  public:
    explicit EDataZoomScatter(const scatterrec *scatter) : m_scatter(scatter) {}
    void AddExtents() override;

  private:
    const scatterrec *m_scatter;
};

class EDataZoomTin : public EDataZoom {
  public:
    explicit EDataZoomTin(const tinrecord *tin) : m_tin(tin) {}
    void AddExtents() override;

  private:
    const tinrecord *m_tin;
};

// The active DEM's active cells, by their corner positions on the grid.
class EDataZoomDem : public EDataZoom {
  public:
    void AddExtents() override;
};

// Every entry of its point and node lists.
class EDataZoomCoverage : public EDataZoom {
  public:
    explicit EDataZoomCoverage(const zyl::coveragerec *coverage) : m_coverage(coverage) {}
    void AddExtents() override;

  private:
    const zyl::coveragerec *m_coverage;
};

// The active hydrologic tree.
class EDataZoomTree : public EDataZoom {
  public:
    void AddExtents() override;
};

} // namespace DataZooming

// Zooms the main view to a valid box, widening it first (the window layer
// installs it); without one the box is only widened.
std::function<void(ZoomBox &box)> &dpZoomToBoxHook();
