#pragma once

#include "Shared1/kmz/KmzExport.h"
#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace zyl {

class KmlElement;

// Writers of a KMZ export's document. Positions are longitudes and
// latitudes in degrees, heights and ranges in metres; boxes are north,
// south, east, west. A null begin or end time is not given.

void KmzWriteLookAt(kmz::Export &a_export, double a_longitude, double a_latitude, double a_range);
// The image becomes the archive entry a_name; its GroundOverlay is numbered.
void KmzWriteGroundOverlay(kmz::Export &a_export, std::istream &a_image, const char *a_name,
                           double a_north, double a_south, double a_east, double a_west,
                           double a_rotation, const char *a_begin, const char *a_end);
void KmzWriteRegion(KmlElement &a_parent, const double &a_north, const double &a_south,
                    const double &a_east, const double &a_west, const std::int32_t &a_minPixels,
                    const std::int32_t &a_maxPixels);
void KmzWriteNetworkLink(kmz::Export &a_export, KmlElement &a_parent, const char *a_name,
                         const double &a_north, const double &a_south, const double &a_east,
                         const double &a_west, const std::int32_t &a_minPixels,
                         const std::int32_t &a_maxPixels);
// An overlay of an image already in the archive.
void KmzWriteGroundOverlayRef(KmlElement &a_parent, const char *a_href, const double &a_north,
                              const double &a_south, const double &a_east, const double &a_west,
                              const double &a_rotation, const std::uint8_t &a_absolute,
                              const double &a_altitude, const char *a_begin, const char *a_end);
// One tile of an image pyramid: with a_withRegion its region and the links
// to its (up to four) children, then its overlay.
void KmzWriteTile(kmz::Export &a_export, KmlElement &a_parent, const char *a_href,
                  const char *a_child1, const char *a_child2, const char *a_child3,
                  const char *a_child4, const std::vector<Pt3d> &a_childLowerLeft,
                  const std::vector<Pt3d> &a_childUpperRight, const double &a_north,
                  const double &a_south, const double &a_east, const double &a_west,
                  const double &a_rotation, const std::int32_t &a_minPixels,
                  const std::int32_t &a_maxPixels, const std::int32_t &a_childMinPixels,
                  const std::int32_t &a_childMaxPixels, const std::uint8_t &a_absolute,
                  const double &a_altitude, const char *a_begin, const char *a_end,
                  const std::uint8_t &a_withRegion);
// A vertical line from the ground to the height, numbered.
void KmzWriteLinePlacemarks(kmz::Export &a_export, double a_x, double a_y, double a_z,
                            std::uint8_t a_red, std::uint8_t a_green, std::uint8_t a_blue,
                            std::uint8_t a_alpha, std::int32_t a_width, const char *a_begin,
                            const char *a_end);
// A filled polygon of the points of a_x (a_y and a_z at least as long), numbered.
void KmzWritePolygonPlacemarks(kmz::Export &a_export, const std::vector<double> &a_x,
                               const std::vector<double> &a_y, const std::vector<double> &a_z,
                               std::uint8_t a_lineRed, std::uint8_t a_lineGreen,
                               std::uint8_t a_lineBlue, std::uint8_t a_lineAlpha,
                               std::int32_t a_lineWidth, std::uint8_t a_fillRed,
                               std::uint8_t a_fillGreen, std::uint8_t a_fillBlue,
                               std::uint8_t a_fillAlpha, std::uint8_t a_outline);

} // namespace zyl
