#pragma once

#include "Shared1/latlon/GmProjection.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace zyl {
class LaCoordinateSystem;
}

// Projection files: the program's own vertical part (a VERTCS clause after
// the horizontal WKT) and the checks run when data meets the display system.

// Writes ",VERTCS[...]" and a line end for the vertical datum and units.
void iAppendVerticalProjection(int32_t a_datum, int16_t a_units, std::ostream &a_out);
// True when the text holds a vertical part; datum and units change only
// when it names them.
bool iReadVerticalProjection(std::istream &a_in, int32_t &a_datum, int16_t &a_units);

namespace zyl {

// What the checks need of the screen; the ui layer installs them.
struct LaProjectionFileHooks {
    // The current-projection dialog preset with a system; afterwards the
    // system holds the dialog's choice.
    std::function<void(LaCoordinateSystem &a_system)> currentProjectionDialog;
    // A yes/no question; true for Yes.
    std::function<bool(const std::string &a_question)> askYesNo;
};
LaProjectionFileHooks &LaGetProjectionFileHooks();

// The horizontal WKT of a projection file's text: the vertical part and the
// line ends after it cut off.
std::string LaHorizontalPartOfPrj(const std::string &a_text);
// Rewrites the file as its horizontal WKT followed by the vertical part. A
// vertical part already there is replaced; an unreadable file is left alone
// (false).
bool LaAppendVerticalToPrjFile(int32_t a_datum, int16_t a_units, const std::string &a_path);
// True when a line of the file longer than 7 characters holds "LOCAL_CS".
bool LaPrjIsLocal(const std::string &a_path);

// The reference systems of the conversion checks.
const LaCoordinateSystem &csGeo();
const LaCoordinateSystem &csUTM();
const LaCoordinateSystem &csSPCS();
const LaCoordinateSystem &csIGH();
const LaCoordinateSystem &csIG();
const LaCoordinateSystem &csLA();
const LaCoordinateSystem &csMS();
const LaCoordinateSystem &csAC();
const LaCoordinateSystem &csHA();
const LaCoordinateSystem &csMolleweide();
const LaCoordinateSystem &csMGA();
const LaCoordinateSystem &csOS();
const LaCoordinateSystem &csGB();

} // namespace zyl
