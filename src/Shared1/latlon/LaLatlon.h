#pragma once

#include "Shared1/latlon/LaCoordinateSystem.h"
#include "zylng/geometry/Pt.h"

#include <boost/signals2/signal.hpp>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace zyl {

class LaGridFiles;

// What the conversion object asks the application about its data.
class LaCallbacks {
  public:
    virtual ~LaCallbacks() = default;
    virtual bool HasData() = 0;
    // Whether data uses the display projection, so that it may not simply
    // be replaced.
    virtual bool DisplayProjectionInUse() = 0;
    // Kept for the application's implementation; nothing here asks it.
    virtual bool ThirdQuery() = 0;
    // Asked by the web-map code: whether the project holds no data.
    virtual bool ProjectHasNoData() = 0;
    // Whether saved projection files get the vertical part.
    virtual bool AppendVerticalToPrj() = 0;
};

// With a_reset the installed object is released; otherwise an object is
// installed when none is. Returns the installed object (possibly empty).
std::shared_ptr<LaCallbacks> LaGetCallbacks(std::shared_ptr<LaCallbacks> a_callbacks, bool a_reset);

// The display projection was chosen by the user in the current-projection
// dialog.
extern bool LaDisplayProjectionChosen;
// The last conversion to geographic coordinates failed.
extern bool LaConversionFailed;

// The one conversion object: converts points between any two coordinate
// systems, owns the current (display) system and tells listeners when it
// changes.
class LaLatlon {
  public:
    LaLatlon();
    LaLatlon(const LaLatlon &) = delete;
    LaLatlon &operator=(const LaLatlon &) = delete;

    static LaCoordinateSystem &CurrentCoordSys();
    void SetCurrentCoordSys(const LaCoordinateSystem &a_system);
    // Raised after the current system has changed.
    boost::signals2::connection ConnectCurrentChanged(std::function<void()> a_listener);

    // Throws CustomMessageException with the failure's text; the points are
    // unchanged when it throws.
    bool ConvertCoords(std::vector<Pt3d> &a_points, const LaCoordinateSystem &a_from,
                       const LaCoordinateSystem &a_to);
    bool ConvertSingleCoord(Pt3d &a_point, const LaCoordinateSystem &a_from,
                            const LaCoordinateSystem &a_to);
    // The single point when given, else the array; a_datum -1 keeps the
    // system's own datum.
    bool ConvertToGeographic(Pt3d *a_point, Pt3d *a_points, int a_count,
                             const LaCoordinateSystem &a_from, int a_datum);
    bool ConvertToGeographicOf(Pt3d &a_point, const LaCoordinateSystem &a_from,
                               LaCoordinateSystem &a_to);
    bool LatLonToUTM(Pt3d &a_point, const LaCoordinateSystem &a_from, LaCoordinateSystem &a_to);
    bool ConvertToUtm(Pt3d &a_point, const LaCoordinateSystem &a_from, LaCoordinateSystem &a_to) {
        return LatLonToUTM(a_point, a_from, a_to);
    }
    // The zone system of a geographic point, the point converted into it.
    bool SetUpZoneSystem(Pt3d &a_point, const LaCoordinateSystem &a_from,
                         LaCoordinateSystem &a_to) {
        return LatLonToUTM(a_point, a_from, a_to);
    }
    void LatLonToUTMZone(double a_latitude, double a_longitude, double &a_easting,
                         double &a_northing, int *a_zone = nullptr);

    // The datum-grid access of the vertical datum shift.
    LaGridFiles &GridFiles();
    // The remembered systems of the single-point conversion command.
    LaCoordinateSystem &ConvertToSystem();
    LaCoordinateSystem &ConvertFromSystem();
    std::list<std::string> &ReprojectionMessages();

  private:
    void ShiftVerticalDatum(std::vector<Pt3d> &a_points, const LaCoordinateSystem &a_from,
                            const LaCoordinateSystem &a_to);

    LaGridFiles *m_gridFiles;
    LaCoordinateSystem m_convertTo;
    LaCoordinateSystem m_convertFrom;
    std::list<std::string> m_reprojectionMessages;
};

int16_t LaCurrentHorizUnits();
int laUTMZone(double a_longitude);
// The plan distance in the current system, both points projected into the
// zone system of the first when the current system is geographic.
double laProjectedDistance(const Pt3d &a_one, const Pt3d &a_two);
LaCoordinateSystem LaGeographicSystem(const LaCoordinateSystem &a_system);
// Tells the projection engine the current projection.
void LaPushProjectionToSdk();
void LaSilenceSdkMessages();
void LaRestoreSdkMessages();

} // namespace zyl

zyl::LaLatlon &LaGetLatlon();
