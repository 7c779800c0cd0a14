// A MapInfo MIF/MID pair: the input up to its first zero byte is the MIF
// file, the rest the MID file. Everything read reaches a receiver that
// touches every coordinate and value and checks that attribute values name
// announced columns.
#include "FuzzTarget.h"

#include "Shared1/mifmid/MifMidReader.h"

#include <algorithm>

namespace {

class CheckingReceiver : public zyl::EMifmidDataReceiver {
  public:
    double sum = 0;

    void Finish(bool) override {}
    void SetCharset(const std::string &a_charset) override { sum += a_charset.size(); }
    void SetCoordinateSystem(const zyl::LaCoordinateSystem &) override {}
    void AddColumn(const std::string &a_name, int, int a_width) override {
        sum += a_name.size() + a_width;
        ++m_columns;
    }
    void SetPen(int a_width, int a_pattern, int a_color) override {
        sum += a_width + a_pattern + a_color;
    }
    void SetBrush(int a_pattern, int a_foreground, std::optional<int> a_background) override {
        sum += a_pattern + a_foreground + a_background.value_or(0);
    }
    void SetFont(int a_foreground) override { sum += a_foreground; }
    void AddPoint(const zyl::Pt2<double> &a_point, const zyl::EMifMidSymbol &a_s) override {
        sum += a_point.x + a_point.y + a_s.shape + a_s.fontName.size() + a_s.fileName.size();
    }
    void AddPolyline(const zyl::MifPointList &a_points, bool) override { Add(a_points); }
    void AddMultiplePolyline(const std::vector<zyl::MifPointList> &a_sections, bool) override {
        for (const zyl::MifPointList &section : a_sections)
            Add(section);
    }
    void AddRegion(const std::vector<zyl::MifPointList> &a_polygons,
                   const std::optional<zyl::Pt2<double>> &a_centre) override {
        for (const zyl::MifPointList &polygon : a_polygons)
            Add(polygon);
        if (a_centre)
            sum += a_centre->x;
    }
    void AddText(const std::string &a_text, const zyl::Pt2<double> &a_c1, const zyl::Pt2<double> &,
                 const std::optional<zyl::MifLabelLine> &) override {
        sum += a_text.size() + a_c1.x;
    }
    void SetLogicalValue(int a_column, bool a_value) override { Value(a_column, a_value); }
    void SetDoubleValue(int a_column, double a_value) override { Value(a_column, a_value); }
    void SetIntValue(int a_column, int a_value) override { Value(a_column, a_value); }
    void SetStringValue(int a_column, const std::string &a_value) override {
        Value(a_column, static_cast<double>(a_value.size()));
    }
    void EndRecord() override {}

  private:
    void Add(const zyl::MifPointList &a_points) {
        for (const zyl::Pt2<double> &point : a_points)
            sum += point.x - point.y;
    }
    void Value(int a_column, double a_value) {
        if (a_column < 0 || a_column >= m_columns)
            yvd_fuzz::Fail("a value for a column that was not announced");
        sum += a_value;
    }
    int m_columns = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view input = yvd_fuzz::Text(data, size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::string mif = yvd_fuzz::WriteScratchFile("input.mif", data, split);
    const std::size_t midStart = std::min(split + 1, size);
    yvd_fuzz::WriteScratchFile("input.mid", data + midStart, size - midStart);
    CheckingReceiver receiver;
    zyl::MifMidReader().Read(mif, &receiver);
    return 0;
}
