#include "Shared1/kmz/KmzWriters.h"

#include "Shared1/kmz/KmzExportImpl.h"
#include "Shared1/util/KmlElement.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <istream>
#include <locale>
#include <sstream>

namespace zyl {

namespace {

std::string KmzEscaped(const std::string &a_text) {
    std::string escaped;
    for (const char c : a_text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// General notation with at most the given significant digits.
std::string KmzGeneral(double a_value, int a_digits) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(a_digits);
    text << a_value;
    return text.str();
}

std::string KmzFixed8(double a_value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.setf(std::ios::fixed);
    text.precision(8);
    text << a_value;
    return text.str();
}

std::string KmzColour(std::uint8_t a_red, std::uint8_t a_green, std::uint8_t a_blue,
                      std::uint8_t a_alpha) {
    char text[9];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", a_alpha, a_blue, a_green, a_red);
    return text;
}

void KmzLeaf(KmlElement &a_parent, const char *a_tag, const std::string &a_text) {
    a_parent.GetStream() << a_parent.GetIndent() << '<' << a_tag << '>' << KmzEscaped(a_text)
                         << "</" << a_tag << '>' << a_parent.LineEnd();
}

void KmzBoxSides(KmlElement &a_box, const std::array<double, 4> &a_sides, int a_digits) {
    static constexpr std::array<const char *, 4> names = {"north", "south", "east", "west"};
    for (std::size_t i = 0; i < names.size(); ++i)
        KmzLeaf(a_box, names[i], KmzGeneral(a_sides[i], a_digits));
}

void KmzTimeSpan(KmlElement &a_parent, const char *a_begin, const char *a_end) {
    if (!a_begin && !a_end)
        return;
    KmlElement span(a_parent, "TimeSpan");
    if (a_begin)
        KmzLeaf(span, "begin", a_begin);
    if (a_end)
        KmzLeaf(span, "end", a_end);
}

void KmzIcon(KmlElement &a_parent, const std::string &a_href) {
    KmlElement icon(a_parent, "Icon");
    KmzLeaf(icon, "href", a_href);
    KmzLeaf(icon, "viewBoundScale", "0.75");
}

void KmzAbsoluteAltitude(KmlElement &a_parent, double a_altitude) {
    KmzLeaf(a_parent, "altitude", KmzGeneral(a_altitude, 6));
    KmzLeaf(a_parent, "altitudeMode", "absolute");
}

void KmzOverlayBox(KmlElement &a_overlay, const std::array<double, 4> &a_sides, double a_rotation,
                   int a_digits) {
    KmlElement box(a_overlay, "LatLonBox");
    KmzBoxSides(box, a_sides, a_digits);
    KmzLeaf(box, "rotation", KmzGeneral(a_rotation, a_digits));
}

void KmzLineStyle(KmlElement &a_style, const std::string &a_colour, std::int32_t a_width) {
    KmlElement line(a_style, "LineStyle");
    KmzLeaf(line, "color", a_colour);
    KmzLeaf(line, "width", std::to_string(a_width));
}

} // namespace

void KmzWriteLookAt(kmz::Export &a_export, double a_longitude, double a_latitude, double a_range) {
    KmlElement lookAt(a_export.Document(), "LookAt");
    KmzLeaf(lookAt, "longitude", KmzGeneral(a_longitude, 6));
    KmzLeaf(lookAt, "latitude", KmzGeneral(a_latitude, 6));
    KmzLeaf(lookAt, "range", KmzGeneral(a_range, 6));
}

void KmzWriteGroundOverlay(kmz::Export &a_export, std::istream &a_image, const char *a_name,
                           double a_north, double a_south, double a_east, double a_west,
                           double a_rotation, const char *a_begin, const char *a_end) {
    kmz::Export::Impl &impl = a_export.GetImpl();
    const std::string name = a_name ? a_name : "";
    const std::string temporary =
        impl.TempPath("_" + std::filesystem::path(name).filename().string());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        std::array<char, 4096> block;
        while (out && a_image) {
            a_image.read(block.data(), block.size());
            out.write(block.data(), a_image.gcount());
        }
        if (!out)
            impl.succeeded = false;
    }
    impl.AddToArchive(name, temporary);
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);

    const std::int32_t number = ++impl.overlayCount;
    KmlElement overlay(a_export.Document(), "GroundOverlay");
    KmzLeaf(overlay, "name", name + "_" + std::to_string(number));
    KmzIcon(overlay, name);
    if (impl.altitudeMode == 1)
        KmzAbsoluteAltitude(overlay, impl.altitude);
    KmzOverlayBox(overlay, {a_north, a_south, a_east, a_west}, a_rotation, 6);
    KmzTimeSpan(overlay, a_begin, a_end);
}

void KmzWriteRegion(KmlElement &a_parent, const double &a_north, const double &a_south,
                    const double &a_east, const double &a_west, const std::int32_t &a_minPixels,
                    const std::int32_t &a_maxPixels) {
    KmlElement region(a_parent, "Region");
    {
        KmlElement lod(region, "Lod");
        KmzLeaf(lod, "minLodPixels", std::to_string(a_minPixels));
        KmzLeaf(lod, "maxLodPixels", std::to_string(a_maxPixels));
    }
    KmlElement box(region, "LatLonAltBox");
    KmzBoxSides(box, {a_north, a_south, a_east, a_west}, 6);
}

void KmzWriteNetworkLink(kmz::Export &, KmlElement &a_parent, const char *a_name,
                         const double &a_north, const double &a_south, const double &a_east,
                         const double &a_west, const std::int32_t &a_minPixels,
                         const std::int32_t &a_maxPixels) {
    const std::string name = a_name ? a_name : "";
    KmlElement link(a_parent, "NetworkLink");
    KmzLeaf(link, "name", name);
    KmzWriteRegion(link, a_north, a_south, a_east, a_west, a_minPixels, a_maxPixels);
    KmlElement target(link, "Link");
    KmzLeaf(target, "href", name);
    KmzLeaf(target, "viewRefreshMode", "onRegion");
}

void KmzWriteGroundOverlayRef(KmlElement &a_parent, const char *a_href, const double &a_north,
                              const double &a_south, const double &a_east, const double &a_west,
                              const double &a_rotation, const std::uint8_t &a_absolute,
                              const double &a_altitude, const char *a_begin, const char *a_end) {
    const std::string href = a_href ? a_href : "";
    KmlElement overlay(a_parent, "GroundOverlay");
    KmzLeaf(overlay, "name", href);
    KmzIcon(overlay, href);
    if (a_absolute == 1)
        KmzAbsoluteAltitude(overlay, a_altitude);
    KmzOverlayBox(overlay, {a_north, a_south, a_east, a_west}, a_rotation, 10);
    KmzTimeSpan(overlay, a_begin, a_end);
}

void KmzWriteTile(kmz::Export &a_export, KmlElement &a_parent, const char *a_href,
                  const char *a_child1, const char *a_child2, const char *a_child3,
                  const char *a_child4, const std::vector<Pt3d> &a_childLowerLeft,
                  const std::vector<Pt3d> &a_childUpperRight, const double &a_north,
                  const double &a_south, const double &a_east, const double &a_west,
                  const double &a_rotation, const std::int32_t &a_minPixels,
                  const std::int32_t &a_maxPixels, const std::int32_t &a_childMinPixels,
                  const std::int32_t &a_childMaxPixels, const std::uint8_t &a_absolute,
                  const double &a_altitude, const char *a_begin, const char *a_end,
                  const std::uint8_t &a_withRegion) {
    if (a_withRegion) {
        KmzWriteRegion(a_parent, a_north, a_south, a_east, a_west, a_minPixels, a_maxPixels);
        const std::array<const char *, 4> children = {a_child1, a_child2, a_child3, a_child4};
        for (std::size_t k = 0; k < children.size(); ++k) {
            if (!children[k] || !*children[k] || a_childLowerLeft.size() <= k ||
                a_childUpperRight.size() <= k)
                continue;
            const Pt3d &low = a_childLowerLeft[k];
            const Pt3d &high = a_childUpperRight[k];
            KmzWriteNetworkLink(a_export, a_parent, children[k], high.y, low.y, high.x, low.x,
                                a_childMinPixels, a_childMaxPixels);
        }
    }
    KmzWriteGroundOverlayRef(a_parent, a_href, a_north, a_south, a_east, a_west, a_rotation,
                             a_absolute, a_altitude, a_begin, a_end);
}

void KmzWriteLinePlacemarks(kmz::Export &a_export, double a_x, double a_y, double a_z,
                            std::uint8_t a_red, std::uint8_t a_green, std::uint8_t a_blue,
                            std::uint8_t a_alpha, std::int32_t a_width, const char *a_begin,
                            const char *a_end) {
    const std::string number = std::to_string(++a_export.GetImpl().lineCount);
    KmlElement &document = a_export.Document();
    {
        const std::string id = "id=\"lineStyle" + number + "\"";
        KmlElement style(document, "Style", id.c_str());
        KmzLineStyle(style, KmzColour(a_red, a_green, a_blue, a_alpha), a_width);
    }
    KmlElement placemark(document, "Placemark");
    KmzLeaf(placemark, "name", "Line " + number);
    KmzLeaf(placemark, "styleUrl", "#lineStyle" + number);
    {
        KmlElement line(placemark, "LineString");
        KmzLeaf(line, "extrude", "0");
        KmzLeaf(line, "tessellate", "0");
        KmzLeaf(line, "altitudeMode", "relativeToGround");
        const std::string x = KmzFixed8(a_x), y = KmzFixed8(a_y);
        KmzLeaf(line, "coordinates", x + "," + y + ",0 " + x + "," + y + "," + KmzFixed8(a_z));
    }
    KmzTimeSpan(placemark, a_begin, a_end);
}

void KmzWritePolygonPlacemarks(kmz::Export &a_export, const std::vector<double> &a_x,
                               const std::vector<double> &a_y, const std::vector<double> &a_z,
                               std::uint8_t a_lineRed, std::uint8_t a_lineGreen,
                               std::uint8_t a_lineBlue, std::uint8_t a_lineAlpha,
                               std::int32_t a_lineWidth, std::uint8_t a_fillRed,
                               std::uint8_t a_fillGreen, std::uint8_t a_fillBlue,
                               std::uint8_t a_fillAlpha, std::uint8_t a_outline) {
    const std::string number = std::to_string(++a_export.GetImpl().polygonCount);
    KmlElement &document = a_export.Document();
    {
        const std::string id = "id=\"PolyStyle" + number + "\"";
        KmlElement style(document, "Style", id.c_str());
        KmzLineStyle(style, KmzColour(a_lineRed, a_lineGreen, a_lineBlue, a_lineAlpha),
                     a_lineWidth);
        KmlElement poly(style, "PolyStyle");
        KmzLeaf(poly, "color", KmzColour(a_fillRed, a_fillGreen, a_fillBlue, a_fillAlpha));
        KmzLeaf(poly, "fill", "1");
        KmzLeaf(poly, "outline", a_outline ? "1" : "0");
    }
    KmlElement placemark(document, "Placemark");
    KmzLeaf(placemark, "name", "Poly " + number);
    KmzLeaf(placemark, "styleUrl", "#PolyStyle" + number);
    KmlElement polygon(placemark, "Polygon");
    KmlElement outer(polygon, "outerBoundaryIs");
    KmlElement ring(outer, "LinearRing");
    std::string coordinates;
    const std::size_t count = std::min({a_x.size(), a_y.size(), a_z.size()});
    for (std::size_t i = 0; i < count; ++i)
        coordinates += KmzFixed8(a_x[i]) + "," + KmzFixed8(a_y[i]) + "," + KmzFixed8(a_z[i]) + " ";
    KmzLeaf(ring, "coordinates", coordinates);
}

} // namespace zyl
