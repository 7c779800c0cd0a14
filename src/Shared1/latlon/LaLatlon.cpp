#include "Shared1/latlon/LaLatlon.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "Shared1/latlon/GisSdk.h"
#include "Shared1/latlon/LaGridFiles.h"
#include "Shared1/latlon/LaUnits.h"
#include "Shared1/logging/DebugLog.h"
#include "Shared1/util/CustomMessageException.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>

namespace zyl {

bool LaDisplayProjectionChosen = false;
bool LaConversionFailed = false;

namespace {

constexpr size_t kChunk = 10000;

boost::signals2::signal<void()> &CurrentChangedSignal() {
    static boost::signals2::signal<void()> signal;
    return signal;
}

std::shared_ptr<LaCallbacks> &InstalledCallbacks() {
    static std::shared_ptr<LaCallbacks> callbacks;
    return callbacks;
}

// The developer switch that sends points to the engine one at a time
// (marker "debug_zyl_projectpoint.dbg"), looked for once per process.
bool LaDebugProjectPointMarker() {
    static const bool on = DebugSwitchIsOn("zyl_projectpoint");
    return on;
}

void ProjectWithEngine(std::vector<Pt3d> &a_points, const GmProjection &a_source,
                       const GmProjection &a_target) {
    if (LaDebugProjectPointMarker()) {
        for (Pt3d &point : a_points)
            if (GM_ProjectPoint(point.x, point.y, &point.x, &point.y, &a_source, &a_target) != 0)
                throw CustomMessageException("Projection Error");
        return;
    }
    std::vector<double> buffer(2 * std::min(kChunk, a_points.size()));
    for (size_t first = 0; first < a_points.size(); first += kChunk) {
        size_t count = std::min(kChunk, a_points.size() - first);
        for (size_t i = 0; i < count; ++i) {
            buffer[2 * i] = a_points[first + i].x;
            buffer[2 * i + 1] = a_points[first + i].y;
        }
        if (GM_ProjectPointList(buffer.data(), static_cast<uint32_t>(count), 0, &a_source,
                                &a_target) != 0)
            throw CustomMessageException("Projection Error");
        for (size_t i = 0; i < count; ++i) {
            a_points[first + i].x = buffer[2 * i];
            a_points[first + i].y = buffer[2 * i + 1];
        }
    }
}

// The copy a conversion works on. Its memory is kept for the thread's next
// conversion at the same depth (a datum shift converts points within a
// conversion), so large conversions do not fault in fresh pages each time.
class ScratchPoints {
  public:
    ScratchPoints() : points(Buffer(t_depth++)) {}
    ~ScratchPoints() { --t_depth; }
    ScratchPoints(const ScratchPoints &) = delete;
    ScratchPoints &operator=(const ScratchPoints &) = delete;

    std::vector<Pt3d> &points;

  private:
    static std::vector<Pt3d> &Buffer(size_t a_depth) {
        thread_local std::deque<std::vector<Pt3d>> buffers;
        while (buffers.size() <= a_depth)
            buffers.emplace_back();
        return buffers[a_depth];
    }
    static thread_local size_t t_depth;
};

thread_local size_t ScratchPoints::t_depth = 0;

} // namespace

std::shared_ptr<LaCallbacks> LaGetCallbacks(std::shared_ptr<LaCallbacks> a_callbacks,
                                            bool a_reset) {
    std::shared_ptr<LaCallbacks> &installed = InstalledCallbacks();
    if (a_reset)
        installed.reset();
    else if (!installed && a_callbacks)
        installed = std::move(a_callbacks);
    return installed;
}

LaLatlon::LaLatlon() : m_gridFiles(&LaGridFiles::Instance()) {}

LaCoordinateSystem &LaLatlon::CurrentCoordSys() {
    static LaCoordinateSystem current(true);
    return current;
}

void LaLatlon::SetCurrentCoordSys(const LaCoordinateSystem &a_system) {
    if (a_system == CurrentCoordSys())
        return;
    CurrentCoordSys() = a_system;
    CurrentChangedSignal()();
}

boost::signals2::connection LaLatlon::ConnectCurrentChanged(std::function<void()> a_listener) {
    return CurrentChangedSignal().connect(std::move(a_listener));
}

void LaLatlon::ShiftVerticalDatum(std::vector<Pt3d> &a_points, const LaCoordinateSystem &a_from,
                                  const LaCoordinateSystem &a_to) {
    if (!a_from.IsGlobalProjection())
        throw CustomMessageException("The \"From System\" is a local projection");
    bool anyUncovered = false;
    try {
        for (Pt3d &point : a_points) {
            Pt3d geographic = point;
            if (!ConvertToGeographic(&geographic, nullptr, 0, a_from, -1))
                throw CustomMessageException("Unable to convert point to geographic projection");
            if (!m_gridFiles->ConvertVerticalDatum(geographic, a_from.VertUnits(),
                                                   a_from.VertDatum(), a_to.VertUnits()))
                anyUncovered = true;
            point.z = geographic.z;
        }
    } catch (...) {
        // Ask no more for grids until a conversion ends normally.
        m_gridFiles->SetDoNotAsk(true);
        throw;
    }
    m_gridFiles->SetDoNotAsk(false);
    if (anyUncovered)
        ErrorStack::Instance().AddError("No vertical datum shift grid covers some of the points: "
                                        "their elevations were converted without the shift.");
}

bool LaLatlon::ConvertCoords(std::vector<Pt3d> &a_points, const LaCoordinateSystem &a_from,
                             const LaCoordinateSystem &a_to) {
    // Work on a copy, so that a failure part-way leaves the caller's points.
    ScratchPoints scratch;
    std::vector<Pt3d> &points = scratch.points;
    points.assign(a_points.begin(), a_points.end());
    int32_t fromDatum = a_from.VertDatum();
    int32_t toDatum = a_to.VertDatum();
    if (fromDatum != toDatum && fromDatum != LAVERT_NOVERT && toDatum != LAVERT_NOVERT) {
        ShiftVerticalDatum(points, a_from, a_to);
    } else if (a_from.VertUnits() != a_to.VertUnits()) {
        double factor = 1;
        LaUntfz(a_from.VertUnits(), a_to.VertUnits(), &factor);
        for (Pt3d &point : points)
            point.z *= factor;
    }

    if (!a_from.IsGlobalProjection() || !a_to.IsGlobalProjection()) {
        int16_t fromUnits = a_from.HorizUnits();
        int16_t toUnits = a_to.HorizUnits();
        if (LaIsLocalUnit(fromUnits) && LaIsLocalUnit(toUnits)) {
            double factor = 1;
            LaUntfz(fromUnits, toUnits, &factor);
            for (Pt3d &point : points) {
                point.x *= factor;
                point.y *= factor;
            }
            std::copy(points.begin(), points.end(), a_points.begin());
            return true;
        }
    }
    if (a_from.IsGlobalProjection() != a_to.IsGlobalProjection())
        throw CustomMessageException("Attempting to convert between incompatible projections.");

    GmProjection source, target;
    a_from.GetProjection(source);
    a_to.GetProjection(target);
    ProjectWithEngine(points, source, target);
    std::copy(points.begin(), points.end(), a_points.begin());
    return true;
}

bool LaLatlon::ConvertSingleCoord(Pt3d &a_point, const LaCoordinateSystem &a_from,
                                  const LaCoordinateSystem &a_to) {
    std::vector<Pt3d> points{a_point};
    bool result = ConvertCoords(points, a_from, a_to);
    a_point = points.front();
    return result;
}

bool LaLatlon::ConvertToGeographic(Pt3d *a_point, Pt3d *a_points, int a_count,
                                   const LaCoordinateSystem &a_from, int a_datum) {
    LaCoordinateSystem from(a_from);
    GmProjection projection;
    from.GetProjection(projection);
    if (from.IsGeographic() && (a_datum < 0 || a_datum == projection.mDatum))
        return true;
    if (!from.IsGlobalProjection())
        return true;
    LaCoordinateSystem to = LaGeographicSystem(from);
    if (a_datum >= 0) {
        GmProjection geographic;
        to.GetProjection(geographic);
        geographic.mDatum = static_cast<int16_t>(a_datum);
        to.SetProjection(geographic);
    }
    bool result = true;
    try {
        if (a_point) {
            result = ConvertSingleCoord(*a_point, from, to);
        } else {
            for (int i = 0; i < a_count && result; ++i)
                result = ConvertSingleCoord(a_points[i], from, to);
        }
    } catch (const std::exception &) {
        LaConversionFailed = true;
        return false;
    }
    LaConversionFailed = false;
    return result;
}

bool LaLatlon::ConvertToGeographicOf(Pt3d &a_point, const LaCoordinateSystem &a_from,
                                     LaCoordinateSystem &a_to) {
    if (!a_from.IsGlobalProjection())
        return true;
    a_to = LaGeographicSystem(a_from);
    if (a_from.IsGeographic())
        return false;
    try {
        bool result = ConvertSingleCoord(a_point, a_from, a_to);
        LaConversionFailed = false;
        return result;
    } catch (const std::exception &) {
        LaConversionFailed = true;
        return false;
    }
}

bool LaLatlon::LatLonToUTM(Pt3d &a_point, const LaCoordinateSystem &a_from,
                           LaCoordinateSystem &a_to) {
    if (!a_from.IsGeographic())
        return false;
    GmProjection utm;
    a_from.GetProjection(utm);
    utm.mProjSys = GM_PRJ_UTM;
    utm.mUnit = GM_PRJ_UNIT_METERS;
    utm.mNumAttrs = 1;
    int zone = laUTMZone(a_point.x);
    utm.mAttrList[0] = {GM_ATTR_ZONE, static_cast<double>(a_point.y < 0 ? -zone : zone)};
    a_to.SetProjection(utm);
    return ConvertSingleCoord(a_point, a_from, a_to);
}

void LaLatlon::LatLonToUTMZone(double a_latitude, double a_longitude, double &a_easting,
                               double &a_northing, int *a_zone) {
    int zone;
    if (a_zone && *a_zone != -1) {
        zone = *a_zone;
    } else {
        zone = laUTMZone(a_longitude);
        if (a_zone)
            *a_zone = zone;
    }
    const GmProjection geographic = LaGeographicWgs84Record();
    const GmProjection utm =
        GmMakeProjection(GM_PRJ_UTM, GM_DATUM_WGS_84, GM_PRJ_UNIT_METERS,
                         {{GM_ATTR_ZONE, static_cast<double>(a_latitude < 0 ? -zone : zone)}});
    LaCoordinateSystem from, to;
    from.SetProjection(geographic);
    to.SetProjection(utm);
    std::vector<Pt3d> points{Pt3d(a_longitude, a_latitude, 0)};
    ConvertCoords(points, from, to);
    a_easting = points.front().x;
    a_northing = points.front().y;
}

LaGridFiles &LaLatlon::GridFiles() { return *m_gridFiles; }

LaCoordinateSystem &LaLatlon::ConvertToSystem() { return m_convertTo; }

LaCoordinateSystem &LaLatlon::ConvertFromSystem() { return m_convertFrom; }

std::list<std::string> &LaLatlon::ReprojectionMessages() { return m_reprojectionMessages; }

int16_t LaCurrentHorizUnits() {
    const LaCoordinateSystem &current = LaLatlon::CurrentCoordSys();
    return current.IsGeographic() ? GM_PRJ_UNIT_METERS : current.HorizUnits();
}

int laUTMZone(double a_longitude) {
    int zone = static_cast<int>((a_longitude + 180) / 6 + 1);
    if (a_longitude < 0 && std::fabs(std::fmod(a_longitude, 6)) < 1e-7)
        zone = zone == 1 ? 60 : zone - 1;
    return zone;
}

double laProjectedDistance(const Pt3d &a_one, const Pt3d &a_two) {
    const LaCoordinateSystem current = LaLatlon::CurrentCoordSys();
    Pt3d one = a_one, two = a_two;
    if (current.IsGeographic()) {
        LaCoordinateSystem zone;
        try {
            if (!LaGetLatlon().SetUpZoneSystem(one, current, zone) ||
                !LaGetLatlon().ConvertSingleCoord(two, current, zone)) {
                one = a_one;
                two = a_two;
            }
        } catch (const CustomMessageException &) {
            one = a_one;
            two = a_two;
        }
    }
    return gmXyDistance(one, two);
}

LaCoordinateSystem LaGeographicSystem(const LaCoordinateSystem &a_system) {
    GmProjection projection;
    a_system.GetProjection(projection);
    projection.mProjSys = GM_PRJ_GEO;
    projection.mUnit = GM_PRJ_UNIT_ARC_DEGREES;
    projection.mNumAttrs = 0;
    LaCoordinateSystem geographic;
    geographic.SetProjection(projection);
    geographic.SetVertDatum(a_system.VertDatum());
    geographic.SetVertUnits(a_system.VertUnits());
    return geographic;
}

void LaPushProjectionToSdk() {
    LaCoordinateSystem current(LaLatlon::CurrentCoordSys());
    GmProjection projection = LaGeographicWgs84Record();
    if (current.IsGlobalProjection())
        current.GetProjection(projection);
    GM_SetProjection(&projection);
}

namespace {
void IgnoreMessage(const char *) {}
} // namespace

void LaSilenceSdkMessages() { GM_SetMessageCallback(IgnoreMessage); }

void LaRestoreSdkMessages() { GM_SetMessageCallback(nullptr); }

} // namespace zyl

zyl::LaLatlon &LaGetLatlon() {
    static zyl::LaLatlon latlon;
    return latlon;
}
