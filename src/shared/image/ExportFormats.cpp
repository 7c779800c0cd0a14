#include "shared/image/ExportFormats.h"

#include "Shared1/filesystem/NativePath.h"
#include "Shared1/filesystem/PathParts.h"
#include "Shared1/util/string.h"
#include "shared/general/gen_messages.h"
#include "shared/image/EImage.h"
#include "shared/image/WorldFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

namespace zyl::Image2 {

namespace {

struct ExportFormatEntry {
    const char *text;
    const char *pattern;
    int code;
};

// In the order of the filters' entries.
constexpr ExportFormatEntry kElevationExportFormats[] = {
    {"GeoTIFF Files (*.tif)", "*.tif", 9},
    {"BIL Files (*.bil)", "*.bil", 1},
    {"Erdas Imagine IMG Files (*.img)", "*.img", 2},
    {"Surfer ASCII Grid Files (*.grd)", "*.grd", 3},
    {"Surfer Binary Grid v6 Files (*.grd)", "*.grd", 4},
    {"Surfer Binary Grid v7 Files (*.grd)", "*.grd", 5},
    {"USGS ASCII DEM Files (*.dem)", "*.dem", 6},
    {"XYZ ASCII Grid Files (*.xyz)", "*.xyz", 7},
    {"Arc Info ASCII Grid Files (*.asc)", "*.asc", 8},
    {"DXF 3D Point Files (*.dxf)", "*.dxf", 10},
    {"Float/Grid Files (*.flt)", "*.flt", 11},
    {"DTED Files (*.dt0)", "*.dt0", 12},
    {"Vertical Mapper (MapInfo) Grid Files (*.grd)", "*.grd", 13},
    {"Global Mapper Grid Files (*.gmg)", "*.gmg", 0},
    {"Windsim GWS Files (*.gws)", "*.gws", 14},
};

constexpr ExportFormatEntry kRasterExportFormats[] = {
    {"GeoTIFF Files (*.tif)", "*.tif", 0},
    {"JPEG Files (*.jpg)", "*.jpg", 1},
    {"PNG Files (*.png)", "*.png", 2},
    {"Erdas Imagine IMG Files (*.img)", "*.img", 3},
    {"BMP Files (*.bmp)", "*.bmp", 4},
    {"ECW Files (*.ecw)", "*.ecw", 5},
    {"BIL Format Raster Files (*.bil)", "*.bil", 6},
    {"JPEG 2000 Files (*.jp2)", "*.jp2", 7},
    {"NITF Files (*.nitf)", "*.nitf", 8},
};

struct ExtensionCode {
    const char *extension;
    int code;
};

constexpr ExtensionCode kElevationExtensionCodes[] = {
    {"tif", 9}, {"tiff", 9}, {"bil", 1},  {"img", 2},  {"grd", 4},  {"dem", 6},
    {"xyz", 7}, {"asc", 8},  {"dxf", 10}, {"flt", 11}, {"dt0", 12}, {"gmg", 0}};
constexpr int kElevationOtherExtension = 14;

constexpr ExtensionCode kRasterExtensionCodes[] = {{"tif", 0}, {"tiff", 0}, {"jpg", 1}, {"jpeg", 1},
                                                   {"png", 2}, {"img", 3},  {"bmp", 4}, {"ecw", 5},
                                                   {"bil", 6}, {"jp2", 7}};
constexpr int kRasterOtherExtension = 8;

std::span<const ExportFormatEntry> ExportFormats(bool elevation) {
    if (elevation)
        return kElevationExportFormats;
    return kRasterExportFormats;
}

const ExportFormatEntry *ExportFormatOfCode(bool elevation, int code) {
    for (const ExportFormatEntry &entry : ExportFormats(elevation))
        if (entry.code == code)
            return &entry;
    return nullptr;
}

std::string ProjectionFilePath(const std::string &path) {
    return zyl_filesystem::RemoveExtension(path) + ".prj";
}

} // namespace

const char *const ImageOpenFilter =
    "JPEG Files (*.jpg, *.jpeg)|*.jpg;*.jpeg|TIFF Files (*.tif, *.tiff)|*.tif;*.tiff|Image File "
    "(*.img)|*.img|All Files |*.*||";

std::string ExportFilter(bool elevation) {
    std::string filter;
    for (const ExportFormatEntry &entry : ExportFormats(elevation))
        filter += std::string(entry.text) + "|" + entry.pattern + "|";
    return filter + "|";
}

int CodeFromFilterIndex(bool elevation, int filterIndex) {
    const auto formats = ExportFormats(elevation);
    if (filterIndex < 1 || filterIndex > int(formats.size()))
        return elevation ? 9 : 0;
    return formats[filterIndex - 1].code;
}

std::string ExtensionFromCode(bool elevation, int code) {
    const ExportFormatEntry *entry = ExportFormatOfCode(elevation, code);
    // The pattern is "*" and the extension.
    return entry ? std::string(entry->pattern + 1) : ".tif";
}

int CodeFromExtension(bool elevation, const std::string &extension) {
    const std::string lower = zus::to_lower_copy(extension);
    for (const ExtensionCode &known : elevation
                                          ? std::span<const ExtensionCode>(kElevationExtensionCodes)
                                          : std::span<const ExtensionCode>(kRasterExtensionCodes))
        if (lower == known.extension)
            return known.code;
    return elevation ? kElevationOtherExtension : kRasterOtherExtension;
}

std::string WorldFileExtension(bool elevation, int code) {
    if (elevation)
        return code == 9 ? "tfw" : "wld";
    return code == 0 ? "tfw" : code == 1 ? "jpw" : "wld";
}

std::string ExportFormatName(bool elevation, int code) {
    const ExportFormatEntry *entry = ExportFormatOfCode(elevation, code);
    if (!entry)
        return {};
    const std::string text = entry->text;
    return text.substr(0, text.rfind(" ("));
}

bool ExportImage(const std::string &path, EImage &image, int code, double scale) {
    const bool cropped = image.IsCollarCropped();
    if (cropped)
        image.SetCollarCropping(false);
    const bool exported = image.Export(path, code, image.TestLayerInfoFlag(), scale);
    if (cropped)
        image.SetCollarCropping(true);
    return exported;
}

bool WriteLocalProjectionFile(const std::string &path) {
    const std::string projectionPath = ProjectionFilePath(path);
    std::filesystem::path native;
    std::ofstream stream;
    if (zyl_filesystem::NativePath(projectionPath, native))
        stream.open(native, std::ios::binary | std::ios::trunc);
    if (stream.is_open())
        stream << "LOCAL_CS[\"None\",LOCAL_DATUM[\"None\",0],UNIT[\"None\",0],AXIS[\"None\","
                  "OTHER]]\n";
    stream.close();
    if (!stream) {
        gnShowMessage(gnMessageWarning,
                      "Unable to open file: " + projectionPath + " for writing. Check permissions.",
                      false);
        return false;
    }
    return true;
}

void DeleteProjectionFile(const std::string &path) {
    std::filesystem::path native;
    std::error_code ignored;
    if (zyl_filesystem::NativePath(ProjectionFilePath(path), native))
        std::filesystem::remove(native, ignored);
}

bool WriteExportGeoreference(const std::string &path, int columns, int rows, int code,
                             const ExportBounds &bounds, bool elevation) {
    bool written = true;
    if (code == 3 || code == 6 || code == 9 || code == 11)
        written = WriteLocalProjectionFile(path);
    else
        DeleteProjectionFile(path);

    const int worldCode = CodeFromExtension(elevation, zyl_filesystem::Extension(path));
    const std::string worldPath =
        zyl_filesystem::RemoveExtension(path) + "." + WorldFileExtension(elevation, worldCode);
    // One row or column gives no cell size to place the grid with.
    if (columns < 2 || rows < 2) {
        gnShowMessage(gnMessageInformation,
                      "Unable to write world file: the exported grid needs at least two rows "
                      "and two columns.",
                      false);
        return false;
    }
    const double hx = (bounds.maxX - bounds.minX) / (columns - 1) / 2;
    const double hy = (bounds.maxY - bounds.minY) / (rows - 1) / 2;
    RegistrationPoints points;
    points.pt1X = bounds.minX - hx;
    points.pt1Y = bounds.maxY + hy;
    points.pt2Col = columns;
    points.pt2X = bounds.maxX + hx;
    points.pt2Y = bounds.maxY + hy;
    points.pt3Col = columns;
    points.pt3Row = rows;
    points.pt3X = bounds.maxX + hx;
    points.pt3Y = bounds.minY - hy;
    points.type = 2;
    return WriteWorldFile(worldPath, columns, rows, points, 1) && written;
}

} // namespace zyl::Image2
