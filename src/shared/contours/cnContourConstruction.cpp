#include "shared/contours/cnContourConstruction.h"

#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourList.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/cnTriangleContourSegment.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/general/gnSetProgress.h"
#include "source/terrain/dem/DemImportState.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/tinrecord.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <cmath>

void cnForEachTriangleSegment(const Pt3d positions[3], const double values[3],
                              const ContourListRec &list,
                              const std::function<void(int, const Pt3d &, const Pt3d &)> &visit) {
    const double tolerance = cnContourTolerance;
    const double low = std::min({values[0], values[1], values[2]});
    const double high = std::max({values[0], values[1], values[2]});
    if (tolerance > high - low)
        return;
    double level = 0;
    int first = 0;
    if (!cnFindFirstContourValue(low, high, list, level, tolerance, first))
        return;
    Pt3d start;
    Pt3d end;
    const int levels = int(list.values.size());
    // Levels ascend, so the first one above the triangle ends the walk.
    for (int index = first; index < levels; ++index) {
        level = list.values[std::size_t(index)].level;
        if (level > high + tolerance)
            break;
        if (cnTriangleContourSegment(positions, values, level, start, end, tolerance))
            visit(index, start, end);
    }
}

void cnContourTriangle(const Pt3d positions[3], const double values[3], ContourListRec *list) {
    if (!list)
        return;
    cnForEachTriangleSegment(positions, values, *list,
                             [list](int index, const Pt3d &start, const Pt3d &end) {
                                 cnNewSegment(start, end, *list, index);
                             });
}

namespace {

bool cnIsExcludedVertex(const vertexrec &vertex, const std::uint8_t *activity) {
    if (activity[vertex.id - 1] != 0)
        return false;
    return std::fabs(vertex.activeValue) <= 1e-10 || std::fabs(vertex.activeValue + 9999) <= 1e-10;
}

// Moves the bar in whole percents; shown only for more than 1000 items.
class cnContourProgress {
  public:
    cnContourProgress(const char *text, std::int64_t count)
        : m_count(count), m_shown(count > 1000) {
        if (m_shown)
            gnSetProgress(0, text, GN_PROGRESS_BEGIN, false);
    }
    ~cnContourProgress() {
        if (m_shown)
            gnSetProgress(1, nullptr, GN_PROGRESS_END, false);
    }
    cnContourProgress(const cnContourProgress &) = delete;
    cnContourProgress &operator=(const cnContourProgress &) = delete;

    void Done(std::int64_t index) {
        if (!m_shown)
            return;
        const double percent = double(index) / double(m_count) * 100;
        if (percent > m_threshold) {
            gnSetProgress(m_threshold / 100.0, nullptr, GN_PROGRESS_UPDATE, false);
            m_threshold = int(percent) + 1;
        }
    }

  private:
    std::int64_t m_count;
    bool m_shown;
    int m_threshold = 1;
};

// Joins the list's segments into loops when automatic labels will need them.
void cnSortForLabels(ContourListRec *list) {
    if (list && cnGetCurrentContourOptions()->contourlabelopts.labelatt.on)
        cnSortContours(*list, gmXyTol());
}

} // namespace

void cnContourTin(tinrecord &tin, bool &abort, const std::uint8_t *activity) {
    abort = false;
    {
        cnContourProgress progress("Creating contours", tin.triangles.count);
        std::int64_t index = 0;
        for (const trianglerec *triangle = tin.triangles.head; triangle && !abort;
             triangle = triangle->next) {
            const vertexrec *corners[3] = {triangle->corner0, triangle->corner1, triangle->corner2};
            const bool excluded =
                activity && std::any_of(std::begin(corners), std::end(corners),
                                        [activity](const vertexrec *vertex) {
                                            return cnIsExcludedVertex(*vertex, activity);
                                        });
            if (!excluded) {
                const Pt3d positions[3] = {{corners[0]->x, corners[0]->y, corners[0]->z},
                                           {corners[1]->x, corners[1]->y, corners[1]->z},
                                           {corners[2]->x, corners[2]->y, corners[2]->z}};
                const double values[3] = {corners[0]->activeValue, corners[1]->activeValue,
                                          corners[2]->activeValue};
                cnContourTriangle(positions, values, tin.contours.get());
            }
            progress.Done(++index);
            abort = gnEscapePressed() != 0;
        }
    }
    if (abort)
        tin.contours.reset();
    else
        cnSortForLabels(tin.contours.get());
}

namespace {

// The triangle of three DEM cells, when all three are active.
void cnContourDemTriangle(zyl::dem::demrecord &dem, const int (&cells)[3][2]) {
    double values[3];
    for (int k = 0; k < 3; ++k) {
        const zyl::dem::demcell &cell = dem.cells[cells[k][0]][cells[k][1]];
        if (!cell.IsActive())
            return;
        values[k] = cell.elevation;
    }
    Pt3d positions[3];
    for (int k = 0; k < 3; ++k)
        positions[k] = Pt3d(dem.GetXMin() + cells[k][0] * dem.GetDx(),
                            dem.GetYMin() + cells[k][1] * dem.GetDy(), values[k]);
    cnContourTriangle(positions, values, dem.contours.get());
}

} // namespace

void cnContourDemCell(zyl::dem::demrecord &dem, int i, int j) {
    const int step = dmDisplayStep();
    if (i + step >= dem.NumCols() || j + step >= dem.NumRows())
        return;
    cnContourDemTriangle(dem, {{i, j}, {i, j + step}, {i + step, j}});
    cnContourDemTriangle(dem, {{i, j + step}, {i + step, j + step}, {i + step, j}});
}

void cnContourDem(zyl::dem::demrecord &dem, bool &abort) {
    abort = false;
    const int step = std::max(dmDisplayStep(), 1);
    const int columns = dem.NumCols();
    const int rows = dem.NumRows();
    gnSetProgress(0, "Creating DEM line contours...", GN_PROGRESS_BEGIN, false);
    for (int i = 0; i < columns + step - 1 && !abort; i += step) {
        gnSetProgress(double(i) / (columns + step - 1), nullptr, GN_PROGRESS_UPDATE, false);
        for (int j = 0; j < rows + step - 1 && !abort; j += step) {
            if (i < columns && j < rows && dem.cells[i][j].IsActive()) {
                cnContourDemCell(dem, i, j);
                abort = gnEscapePressed() != 0;
            }
        }
    }
    gnSetProgress(1, nullptr, GN_PROGRESS_END, false);
    if (!dem.IsGeographicExtent())
        cnSortForLabels(dem.contours.get());
}
