#pragma once

#include "Shared1/mifmid/EMifMidSymbol.h"
#include "zylng/geometry/Pt.h"

#include <optional>
#include <string>
#include <vector>

namespace zyl {

class LaCoordinateSystem;

// Column kinds of a MIF file's COLUMNS card.
constexpr int MIF_COLUMN_TEXT = 0;
constexpr int MIF_COLUMN_INTEGER = 1;
constexpr int MIF_COLUMN_FLOATING = 2;
constexpr int MIF_COLUMN_DATE = 3;
constexpr int MIF_COLUMN_LOGICAL = 4;

using MifPointList = std::vector<Pt2<double>>;

// The line from a text object's label to the point it names.
struct MifLabelLine {
    int arrow = 0; // 1 for an arrow line
    Pt2<double> end;
};

// Takes what the MIF/MID reader reads, in file order: the header's cards,
// then for every object its style calls, the object, its attribute values
// and EndRecord; last Finish.
class EMifmidDataReceiver {
  public:
    virtual ~EMifmidDataReceiver() = default;
    // a_failed: the header could not be read.
    virtual void Finish(bool a_failed) = 0;
    virtual void SetCharset(const std::string &a_charset) = 0;
    virtual void SetCoordinateSystem(const LaCoordinateSystem &a_system) = 0;
    virtual void AddColumn(const std::string &a_name, int a_kind, int a_width) = 0;
    virtual void SetPen(int a_width, int a_pattern, int a_color) = 0;
    virtual void SetBrush(int a_pattern, int a_foreground, std::optional<int> a_background) = 0;
    virtual void SetFont(int a_foreground) = 0;
    virtual void AddPoint(const Pt2<double> &a_point, const EMifMidSymbol &a_symbol) = 0;
    // The reader hands lines over as two-point polylines.
    virtual void AddLine(const Pt2<double> &, const Pt2<double> &) {}
    virtual void AddPolyline(const MifPointList &a_points, bool a_smooth) = 0;
    virtual void AddMultiplePolyline(const std::vector<MifPointList> &a_sections,
                                     bool a_smooth) = 0;
    virtual void AddRegion(const std::vector<MifPointList> &a_polygons,
                           const std::optional<Pt2<double>> &a_centre) = 0;
    virtual void AddText(const std::string &a_text, const Pt2<double> &a_corner1,
                         const Pt2<double> &a_corner2,
                         const std::optional<MifLabelLine> &a_label) = 0;
    virtual void SetLogicalValue(int a_column, bool a_value) = 0;
    virtual void SetDoubleValue(int a_column, double a_value) = 0;
    virtual void SetIntValue(int a_column, int a_value) = 0;
    virtual void SetStringValue(int a_column, const std::string &a_value) = 0;
    virtual void EndRecord() = 0;
};

} // namespace zyl
