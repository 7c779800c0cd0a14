#pragma once
// CAD drawings to KMZ (zipped KML, longitudes and latitudes) through the GIS
// engine, in the program's current coordinate system.

#include <memory>
#include <string>

namespace zyl {

class EOpenDWG;

// Writes the drawing to "dxfToKmz.dxf" (numbered when taken) in the
// program's temporary folder, where it stays, and converts that file. Only
// in plan view and with a global current coordinate system; otherwise the
// reason is shown as an error message. With a_releaseCurrentDrawing the
// drawing stops being the current one, whatever the outcome, before the
// conversion runs. True when the KMZ file was written.
bool ExportDrawingToKmz(std::shared_ptr<EOpenDWG> a_drawing, std::string a_kmzPath,
                        bool a_releaseCurrentDrawing);

// Loads the DXF in the current coordinate system and writes all its points,
// lines and areas as KMZ. True when the KMZ file was written.
bool ConvertDrawingFileToKmz(std::string a_dxfPath, std::string a_kmzPath);

} // namespace zyl
