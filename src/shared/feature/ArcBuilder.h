#pragma once
// Turning a digitised line into a new arc of a coverage: the line's ends are
// joined to the feature points or arcs they were clicked on.
#include "shared/feature/ArcPick.h"
#include "shared/feature/fline.h"
#include "zylng/geometry/Pt.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zyl {

// What the clicks of one arc have collected: its world points and the
// feature points its first and last click landed on.
class ArcBuilderPlugin {
  public:
    virtual ~ArcBuilderPlugin() = default;

    coveragerec *GetCoverage() const { return m_coverage; }
    int GetSnapPixels() const { return m_snapPixels; }
    fpointrec *GetStartPoint() const { return m_startPoint; }
    fpointrec *GetEndPoint() const { return m_endPoint; }
    std::vector<Pt3d> &Points() { return m_points; }

    void SetCoverage(coveragerec *a_coverage) { m_coverage = a_coverage; }
    void SetSnapPixels(int a_pixels) { m_snapPixels = a_pixels; }
    void SetStartPoint(fpointrec *a_point) { m_startPoint = a_point; }
    void SetEndPoint(fpointrec *a_point) { m_endPoint = a_point; }
    void SetPoints(const std::vector<Pt3d> &a_points) { m_points = a_points; }

  private:
    std::vector<Pt3d> m_points;
    coveragerec *m_coverage = nullptr;
    fpointrec *m_startPoint = nullptr;
    fpointrec *m_endPoint = nullptr;
    int m_snapPixels = 5;
};

// Finds the arc under a pixel at the moment it is asked, so that a vertex
// inserted at one end is seen when the other end is picked.
using ArcPicker = std::function<ArcPick(const Pt2i &)>;

// Builds one arc from a finished line; lives for that arc.
class EArcBuilder {
  public:
    EArcBuilder(std::optional<Pt2i> a_startPixel, coveragerec *a_coverage);
    virtual ~EArcBuilder() = default;
    EArcBuilder(const EArcBuilder &) = delete;
    EArcBuilder &operator=(const EArcBuilder &) = delete;

    // The line's pixels and the plug-in's points become the arc; none when
    // the line is too short or degenerate or its ends are refused, and the
    // coverage is then as it was.
    farcrec *BuildFromLine(const std::vector<Pt2i> &a_pixels, const ArcPicker &a_pickArc);
    void SetSnapPixels(int a_pixels) { m_plugin->SetSnapPixels(a_pixels); }
    virtual bool CheckEnds(coveragerec *a_coverage, int a_count, fpointrec *a_start,
                           fpointrec *a_end);

    const std::optional<Pt2i> &StartPixel() const { return m_startPixel; }
    const std::shared_ptr<ArcBuilderPlugin> &Plugin() const { return m_plugin; }

  private:
    std::optional<Pt2i> m_startPixel;
    std::shared_ptr<ArcBuilderPlugin> m_plugin;
};

} // namespace zyl
