#pragma once

#include "Shared1/latlon/GmProjection.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace zyl {

class LaICoordSys;

// The coordinate system of the display and of every data object with
// coordinates. Unset (follows the current display system), local (planar,
// in a length unit) or global (a real-world projection record); every
// system also has a vertical datum and a vertical unit.
class LaCoordinateSystem {
  public:
    explicit LaCoordinateSystem(bool a_isCurrent = false);
    LaCoordinateSystem(const LaCoordinateSystem &a_other);
    virtual ~LaCoordinateSystem();
    // The current system never becomes unset and never loses its flag.
    virtual LaCoordinateSystem &operator=(const LaCoordinateSystem &a_other);

    bool GetProjected() const;
    bool IsGlobalProjection() const;
    bool IsGeographic() const;
    int16_t HorizUnits() const;
    int16_t LocalHorizUnits() const;
    int32_t VertDatum() const;
    int16_t VertUnits() const;
    void GetProjection(GmProjection &a_projection) const;
    bool operator==(const LaCoordinateSystem &a_other) const;
    bool operator!=(const LaCoordinateSystem &a_other) const;

    void SetProjection(const GmProjection &a_projection);
    void SetLocal(int16_t a_unit);
    void SetLocalUnits(int16_t a_unit);
    void SetUndefined();
    void SetVertDatum(int32_t a_datum);
    void SetVertUnits(int16_t a_unit);

    std::string ProjectionDescription(bool a_withVertical) const;
    std::string DescriptionText() const;
    // Degrees, minutes and seconds of a point of this system; empty unless
    // the system is global.
    std::string LatLonString(double a_x, double a_y) const;

    bool SetProjectionFromWKT(const std::string &a_wkt);
    std::string ProjectionString() const;
    bool SaveProjectionFile(const std::string &a_path) const;

    // Projection files of data files (LaProjectionFiles.cpp).
    bool ReadVerticalProjection(std::istream &a_in);
    bool ReadVerticalProjection(const std::string &a_path);
    // From the ".coordinates" or ".prj" companion of a data file.
    bool ReadProjectionFile(const std::string &a_dataFilePath);
    // Run after a data file with its own system was read.
    bool CheckCompatibleWithCurrent(bool a_force, const std::string &a_dataFilePath,
                                    bool a_readProjection);
    // True when the object's data may be edited in the display system now.
    static bool CanEditWithDisplay(const std::shared_ptr<LaICoordSys> &a_holder,
                                   bool a_interactive);
    // The system of a data file's ".coordinates" companion.
    bool ReadCoordinatesFile(const std::string &a_dataFilePath);

    struct impl;

  private:
    std::unique_ptr<impl> m_impl;
};

std::string laFormatLatLonString(double a_latDegrees, double a_latMinutes, double a_latSeconds,
                                 double a_lonDegrees, double a_lonMinutes, double a_lonSeconds);

// The record's unit when its projection system accepts it, else the
// system's first unit.
int16_t LaValidUnitForProjection(const GmProjection &a_projection);

} // namespace zyl
