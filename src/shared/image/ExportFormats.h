#pragma once
// The formats images and elevation grids are exported in: their file-dialog
// filters, numeric codes and extensions, and the georeference written beside
// an exported file that has no projection of its own.
#include <string>

namespace zyl {
class EImage;
}

namespace zyl::Image2 {

// Centres of the first and last cells of an exported grid.
struct ExportBounds {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

extern const char *const ImageOpenFilter;

std::string ExportFilter(bool elevation);
// filterIndex counts the filter's entries from 1.
int CodeFromFilterIndex(bool elevation, int filterIndex);
// With its dot; ".tif" for a code no entry has.
std::string ExtensionFromCode(bool elevation, int code);
// The extension without its dot, in any letter case.
int CodeFromExtension(bool elevation, const std::string &extension);
// Without its dot.
std::string WorldFileExtension(bool elevation, int code);
// The name of the format a code stands for; empty for an unknown code.
std::string ExportFormatName(bool elevation, int code);

// A world file (and for some formats a local ".prj") beside an exported
// grid of columns by rows cells. False, with a message, when the grid has
// a single row or column (its cell size is unknown) or a file could not be
// written.
bool WriteExportGeoreference(const std::string &path, int columns, int rows, int code,
                             const ExportBounds &bounds, bool elevation);
// Exports the image at its pixel size times the scale, in the elevation
// formats for an elevation image; collar cropping is lifted meanwhile.
bool ExportImage(const std::string &path, EImage &image, int code, double scale);
bool WriteLocalProjectionFile(const std::string &path);
void DeleteProjectionFile(const std::string &path);

} // namespace zyl::Image2
