#include "shared/contours/gl/cnFillContours.h"

#include "shared/contours/gl/cnBuildContourColors.h"

#include "Shared1/opengl/Segregated1dTexture.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/gl/cnContourColorWalk.h"
#include "shared/general/gnProgressBar.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grShapes.h"
#include "source/terrain/dem/DemImportState.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/tinrecord.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <memory>

namespace {

using FillTexture = zyl::zyl_graphics::Segregated1dTexture;

std::vector<double> &cnFillBreakList() {
    static std::vector<double> breaks;
    return breaks;
}

std::vector<std::pair<double, double>> &cnFillBoundaryRangeList() {
    static std::vector<std::pair<double, double>> ranges;
    return ranges;
}

FillTexture::Rgba cnFillColour(const cnContourOptions &options, std::size_t index) {
    const auto &rgb = options.colors[index];
    return {rgb[0], rgb[1], rgb[2], 255};
}

// Adds the stops (level x, colour x) for x = first .. last, as far as both
// the levels and the colours reach.
void cnAddFillStops(FillTexture &texture, const cnContourOptions &options, std::ptrdiff_t first,
                    std::ptrdiff_t last) {
    const auto levels = std::ptrdiff_t(options.values.size());
    const auto colours = std::ptrdiff_t(options.colors.size());
    for (std::ptrdiff_t x = std::max<std::ptrdiff_t>(first, 0);
         x <= last && x < levels && x < colours; ++x)
        texture.AddPoint(options.values[std::size_t(x)], cnFillColour(options, std::size_t(x)));
}

// A new texture on the record's ramp; with one colour, that colour from the
// first level to the last.
std::shared_ptr<FillTexture> cnNewFillTexture(const cnContourOptions &options) {
    auto texture = std::make_shared<FillTexture>();
    cnSetContourRamp();
    if (options.colors.size() == 1) {
        texture->AddPoint(options.values.front(), cnFillColour(options, 0));
        texture->AddPoint(options.values.back(), cnFillColour(options, 0));
    }
    return texture;
}

void cnUseFillTexture(std::shared_ptr<FillTexture> texture, const cnContourOptions &options) {
    texture->SetTransparency(options.transparency);
    grSetContourTexture(std::move(texture));
    grBeginContourTexture();
    grSetTransparency(true, 1.0);
}

void cnEndFill() {
    grSetTransparency(false, 1.0);
    grEndContourTexture();
}

// Filled faces on both sides, texture coordinates given per vertex.
void cnBeginFillPolygons() {
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_TEXTURE_GEN_S);
}

void cnFillTriangle(const double (&corners)[3][4]) {
    grDrawContourPolygon3D(3, corners, nullptr, 0, nullptr, 0, true);
}

// A TIN's filled triangles, gathered and drawn some thousands at a time in
// one batch: a display list replays each batch as one draw, where a batch a
// triangle would cost a draw each. Flushed before the texture changes.
class cnTinFillBatch {
  public:
    cnTinFillBatch() = default;
    cnTinFillBatch(const cnTinFillBatch &) = delete;
    cnTinFillBatch &operator=(const cnTinFillBatch &) = delete;
    ~cnTinFillBatch() { Flush(); }

    void Add(const trianglerec &triangle) {
        for (const vertexrec *v : {triangle.corner0, triangle.corner1, triangle.corner2})
            m_corners.push_back({v->x, v->y, v->z, v->activeValue});
        if (m_corners.size() >= kCornersPerBatch)
            Flush();
    }
    void Flush() {
        if (m_corners.empty())
            return;
        grDrawContourTriangles3D(m_corners.size() / 3, m_corners.data());
        m_corners.clear();
    }

  private:
    static constexpr std::size_t kCornersPerBatch = 3 * 4096;
    std::vector<std::array<double, 4>> m_corners;
};

void cnTriangleValueSpan(const trianglerec &triangle, double &low, double &high) {
    const double a = triangle.corner0->activeValue;
    const double b = triangle.corner1->activeValue;
    const double c = triangle.corner2->activeValue;
    low = std::min({a, b, c});
    high = std::max({a, b, c});
}

double cnTriangleMeanValue(const trianglerec &triangle) {
    return (triangle.corner0->activeValue + triangle.corner1->activeValue +
            triangle.corner2->activeValue) /
           3;
}

void cnFillDemTriangle(zyl::dem::demrecord &dem, const int (&cells)[3][2]) {
    double corners[3][4];
    for (int k = 0; k < 3; ++k) {
        const zyl::dem::demcell &cell = dem.cells[cells[k][0]][cells[k][1]];
        if (!cell.IsActive())
            return;
        corners[k][0] = dem.GetXMin() + cells[k][0] * dem.GetDx();
        corners[k][1] = dem.GetYMin() + cells[k][1] * dem.GetDy();
        corners[k][2] = corners[k][3] = cell.elevation;
    }
    cnFillTriangle(corners);
}

} // namespace

int cnSetupFillTexture() {
    const cnContourOptions &options = *cnGetCurrentContourOptions();
    auto texture = cnNewFillTexture(options);
    const auto levels = std::ptrdiff_t(options.values.size());
    const auto colours = std::ptrdiff_t(options.colors.size());
    if (colours != 1) {
        if (options.fillcontinuous) {
            cnAddFillStops(*texture, options, 0, levels - 2);
        } else {
            texture->SetMode(1);
            cnAddFillStops(*texture, options, 0, colours - 1);
            if (levels > colours && colours > 0)
                texture->AddPoint(options.values[std::size_t(colours)],
                                  cnFillColour(options, std::size_t(colours - 1)));
        }
    }
    if (options.specifyrange) {
        texture->SetFillBelow(options.fillbelow);
        texture->SetFillAbove(options.fillabove);
        // Values up to the last level keep the last band's colour, however
        // the stops above ended.
        const auto &points = texture->Points();
        if (!points.empty() && points.back().value < options.values.back())
            texture->AddPoint(options.values.back(), points.back().colour);
    }
    cnUseFillTexture(std::move(texture), options);
    return 0;
}

int cnSetupFillTextureRange(double low, double high) {
    const cnContourOptions &options = *cnGetCurrentContourOptions();
    auto texture = cnNewFillTexture(options);
    const auto &values = options.values;
    const auto last = std::ptrdiff_t(values.size()) - 1;
    std::ptrdiff_t i = 0;
    while (i < last && values[std::size_t(i)] < low)
        ++i;
    const std::ptrdiff_t k = i > 0 ? i - 1 : 0;
    std::ptrdiff_t j = i;
    while (j < last && values[std::size_t(j)] < high)
        ++j;
    if (options.colors.size() != 1) {
        if (options.fillcontinuous) {
            // Smooth colours run from stop to stop, so the stops reach up to
            // the level that closes the range.
            cnAddFillStops(*texture, options, k, j);
        } else {
            texture->SetMode(1);
            cnAddFillStops(*texture, options, k, j - 1);
        }
    }
    if (options.specifyrange) {
        texture->SetFillBelow(options.fillbelow);
        texture->SetFillAbove(options.fillabove);
        if (j > 0 && std::size_t(j - 1) < options.colors.size())
            texture->AddPoint(values[std::size_t(j)], cnFillColour(options, std::size_t(j - 1)));
    }
    cnUseFillTexture(std::move(texture), options);
    return 0;
}

void cnBuildFillBreaks() {
    const auto &values = cnGetCurrentContourOptions()->values;
    auto &breaks = cnFillBreakList();
    breaks.clear();
    if (values.empty())
        return;
    breaks.push_back(values.front());
    double smallest = std::numeric_limits<double>::max();
    bool lastGapBroken = false;
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        const double gap = values[i + 1] - values[i];
        if (gap < smallest) {
            smallest = gap;
        } else if (gap > 10 * smallest) {
            breaks.push_back(values[i + 1]);
            smallest = gap;
            lastGapBroken = i + 2 == values.size();
        }
    }
    if (!lastGapBroken)
        breaks.push_back(values.back());
}

const std::vector<double> &cnFillBreaks() { return cnFillBreakList(); }

void cnCollectBoundaryRanges(tinrecord &tin) {
    auto &ranges = cnFillBoundaryRangeList();
    ranges.clear();
    for (trianglerec *triangle = tin.triangles.head; triangle; triangle = triangle->next)
        triangle->mark = 0;
    const auto &breaks = cnFillBreakList();
    for (std::size_t b = 1; b + 1 < breaks.size(); ++b) {
        double low = std::numeric_limits<double>::max();
        double high = -std::numeric_limits<double>::max();
        bool any = false;
        for (trianglerec *triangle = tin.triangles.head; triangle; triangle = triangle->next) {
            if (triangle->mark)
                continue;
            double min = 0, max = 0;
            cnTriangleValueSpan(*triangle, min, max);
            if (min <= breaks[b] && breaks[b] <= max) {
                triangle->mark = 1;
                low = std::min(low, min);
                high = std::max(high, max);
                any = true;
            }
        }
        if (any)
            ranges.emplace_back(low, high);
    }
}

const std::vector<std::pair<double, double>> &cnFillBoundaryRanges() {
    return cnFillBoundaryRangeList();
}

void cnFillTin(tinrecord &tin, bool &abort) {
    abort = false;
    if (!tin.triangles.head || cnGetCurrentContourOptions()->values.empty())
        return;
    cnEnsureContourColors(*cnGetCurrentContourOptions());
    for (trianglerec *triangle = tin.triangles.head; triangle; triangle = triangle->next)
        triangle->mark = 0;
    cnBuildFillBreaks();
    const std::vector<double> breaks = cnFillBreakList();
    if (breaks.size() > 2)
        cnCollectBoundaryRanges(tin);
    else
        cnFillBoundaryRangeList().clear();
    cnBeginFillPolygons();

    gnProgressBar progress;
    cnTinFillBatch batch;
    progress.Begin("Drawing color filled contours outside texture boundaries...", 0.01);
    const std::size_t subRanges = breaks.size() - 1;
    for (std::size_t s = 0; s < subRanges; ++s) {
        const double start = breaks[s];
        const double end = breaks[s + 1];
        cnSetupFillTextureRange(start, end);
        for (const trianglerec *triangle = tin.triangles.head; triangle;
             triangle = triangle->next) {
            if (triangle->mark)
                continue;
            const double mean = cnTriangleMeanValue(*triangle);
            if (subRanges == 1 || (start <= mean && mean <= end) || (s == 0 && mean < start) ||
                (s + 1 == subRanges && mean > end))
                batch.Add(*triangle);
        }
        batch.Flush();
        progress.Update(double(s) / double(subRanges));
    }

    progress.SetMessage("Drawing color filled contours on texture boundaries...");
    std::vector<double> boundaryValues;
    for (const auto &range : cnFillBoundaryRangeList()) {
        boundaryValues.push_back(range.first);
        boundaryValues.push_back(range.second);
    }
    for (std::size_t r = 0; r + 1 < boundaryValues.size(); ++r) {
        const double low = boundaryValues[r];
        const double high = boundaryValues[r + 1];
        cnSetupFillTextureRange(low, high);
        for (const trianglerec *triangle = tin.triangles.head; triangle;
             triangle = triangle->next) {
            const double mean = cnTriangleMeanValue(*triangle);
            if (triangle->mark && low <= mean && mean <= high)
                batch.Add(*triangle);
        }
        batch.Flush();
    }
    progress.End();
    cnEndFill();
}

void cnFillDem(bool &abort) {
    abort = false;
    const auto dem = zyl::dem::GetActiveDem();
    if (!dem || cnGetCurrentContourOptions()->values.empty())
        return;
    cnEnsureContourColors(*cnGetCurrentContourOptions());
    cnSetupFillTexture();
    cnBeginFillPolygons();
    const int step = std::max(dmDisplayStep(), 1);
    const int columns = dem->NumCols();
    const int rows = dem->NumRows();
    gnProgressBar progress;
    progress.Begin("Computing DEM Fill Contours...", 0.01);
    for (int i = 0; i < columns + step - 1; i += step) {
        progress.Update(double(i) / columns);
        for (int j = 0; j < rows + step - 1; j += step)
            if (i < columns && j < rows && dem->cells[i][j].IsActive())
                cnFillDemCell(*dem, i, j);
    }
    progress.End();
    cnEndFill();
}

void cnFillDemCell(zyl::dem::demrecord &dem, int i, int j) {
    const int step = std::max(dmDisplayStep(), 1);
    if (i + step >= dem.NumCols() || j + step >= dem.NumRows())
        return;
    cnFillDemTriangle(dem, {{i, j}, {i, j + step}, {i + step, j}});
    cnFillDemTriangle(dem, {{i, j + step}, {i + step, j + step}, {i + step, j}});
}
