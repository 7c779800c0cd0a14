#include "source/terrain/dem/DemSdts.h"

#include "Shared1/filesystem/NativePath.h"
#include "Shared1/filesystem/PathParts.h"
#include "Shared1/iso8211/iso8211.h"
#include "Shared1/latlon/ECoordinateSystemOld.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnSetProgress.h"
#include "source/terrain/dem/DemFiles.h"
#include "source/terrain/dem/demrecord.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// One subfield as the module readers see it.
struct SdtsSubfield {
    char tag[16] = {};
    char label[1024] = {};
    char format[1024] = {};
    std::vector<char> value = std::vector<char>(1025);
    int length = 0;
    int status = 0;

    bool TagIs(const char *a_tag) const { return std::strcmp(tag, a_tag) == 0; }
    bool LabelIs(const char *a_label) const { return std::strcmp(label, a_label) == 0; }
    const char *Text() const { return value.data(); }
};

// Walks every subfield of the module a_prefix + a_module ("IDEN.DDF"),
// handing each to a_use; 1 at the end of the file, 0 after a failure and
// its message. The identification module fails quietly when it is absent.
int ReadSdtsModule(const std::string &a_prefix, const char *a_module,
                   const std::function<void(const SdtsSubfield &)> &a_use) {
    const std::string path = a_prefix + a_module;
    const bool quiet = std::strcmp(a_module, "IDEN.DDF") == 0;
    std::filesystem::path native;
    FILE *fp = nullptr;
    int level = 0;
    char ice[2], ccs[4];
    const auto fail = [&](const std::string &a_message) {
        if (fp)
            ddfClose(&fp);
        if (!a_message.empty())
            dmiShowMessage(gnMessageError, a_message);
        return 0;
    };
    if (!zyl_filesystem::NativePath(path, native) ||
        ddfOpen(native.c_str(), 'R', level, ice, ccs, fp) != 1)
        return fail(quiet ? "" : "Error Opening File " + zyl_filesystem::FilenameFromPath(path));
    std::vector<char> descriptive(1 << 16);
    SdtsSubfield subfield;
    if (ddfReadDescriptive(fp, descriptive, subfield.status) != 1)
        return fail("Error opening Data Descriptive Record");
    while (subfield.status != DDF_FILE_END) {
        char leader = 0;
        if (ddfReadSubfield(fp, subfield.tag, leader, subfield.value, subfield.length,
                            subfield.status) != 1)
            return fail("Error reading Data Record subfield");
        if (ddfCheckSubfield(fp, subfield.tag, subfield.label, subfield.format) != 1)
            return fail("Error checking Data Record subfield");
        a_use(subfield);
    }
    ddfClose(&fp);
    return 1;
}

int SdtsClampedInt(const char *a_text) { return std::atoi(a_text); }

} // namespace

int sdtsReadIden(const std::string &a_prefix, std::string &a_title) {
    return ReadSdtsModule(a_prefix, "IDEN.DDF", [&](const SdtsSubfield &s) {
        if (s.TagIs("IDEN") && s.LabelIs("TITL"))
            a_title = s.Text();
    });
}

int sdtsReadDdsh(const std::string &a_prefix, bool &a_feet) {
    return ReadSdtsModule(a_prefix, "DDSH.DDF", [&](const SdtsSubfield &s) {
        if (s.TagIs("DDSH") && s.LabelIs("UNIT"))
            a_feet = std::strcmp(s.Text(), "FEET") == 0;
    });
}

int sdtsReadDdom(const std::string &a_prefix, int &a_d1, int &a_d2) {
    int recordId = 0;
    return ReadSdtsModule(a_prefix, "DDOM.DDF", [&](const SdtsSubfield &s) {
        if (!s.TagIs("DDOM"))
            return;
        if (s.LabelIs("RCID"))
            recordId = SdtsClampedInt(s.Text());
        else if (s.LabelIs("DVAL") && recordId == 1)
            a_d1 = SdtsClampedInt(s.Text());
        else if (s.LabelIs("DVAL") && recordId == 2)
            a_d2 = SdtsClampedInt(s.Text());
    });
}

int sdtsReadIref(const std::string &a_prefix, double &a_xhrs, double &a_yhrs, double &a_xorg,
                 double &a_yorg, double &a_sfax, double &a_sfay) {
    return ReadSdtsModule(a_prefix, "IREF.DDF", [&](const SdtsSubfield &s) {
        if (!s.TagIs("IREF"))
            return;
        const std::pair<const char *, double *> fields[] = {{"SFAX", &a_sfax}, {"SFAY", &a_sfay},
                                                            {"XORG", &a_xorg}, {"YORG", &a_yorg},
                                                            {"XHRS", &a_xhrs}, {"YHRS", &a_yhrs}};
        for (const auto &[label, target] : fields)
            if (s.LabelIs(label))
                *target = std::atof(s.Text());
    });
}

int sdtsReadXrefText(const std::string &a_prefix, std::string &a_name, int &a_zone,
                     std::string &a_datum, std::string &a_document) {
    return ReadSdtsModule(a_prefix, "XREF.DDF", [&](const SdtsSubfield &s) {
        if (!s.TagIs("XREF"))
            return;
        if (s.LabelIs("RSNM"))
            a_name = s.Text();
        else if (s.LabelIs("HDAT"))
            a_datum = s.Text();
        else if (s.LabelIs("RDOC"))
            a_document = s.Text();
        else if (s.LabelIs("ZONE"))
            a_zone = SdtsClampedInt(s.Text());
    });
}

bool sdtsReadXref(const std::string &a_prefix, zyl::ECoordinateSystemOld &a_coordSys) {
    std::string name, datum, verticalDatum;
    int zone = 0;
    const int read = ReadSdtsModule(a_prefix, "XREF.DDF", [&](const SdtsSubfield &s) {
        if (s.TagIs("XREF") && s.LabelIs("RSNM"))
            name = s.Text();
        else if (s.TagIs("XREF") && s.LabelIs("ZONE"))
            zone = SdtsClampedInt(s.Text());
        else if (s.TagIs("XREF") && s.LabelIs("HDAT"))
            datum = s.Text();
        else if (s.TagIs("VATT") && s.LabelIs("VDAT"))
            verticalDatum = s.Text();
    });
    if (!read)
        return false;
    const bool nad27 = datum == "NAS", nad83 = datum == "NAX";
    const bool otherKnown = datum == "WGC" || datum == "WGE" || datum == "OHD" || datum == "PRD";
    if (name == "GEO") {
        a_coordSys.m_horizUnits = 4;
        if (nad27 || nad83 || otherKnown)
            a_coordSys.m_kind = nad27 ? 2 : nad83 ? 3 : 1;
    } else if (name == "UTM") {
        a_coordSys.m_horizUnits = 2;
        a_coordSys.m_vertUnits = 2;
        if (nad27 || nad83 || otherKnown)
            a_coordSys.m_kind = nad27 ? 6 : nad83 ? 7 : 5;
        a_coordSys.m_zone = zone;
    } else if (name == "SPCS") {
        if (nad27 || nad83)
            a_coordSys.m_kind = nad27 ? 9 : 10;
        a_coordSys.m_zone = zone;
    }
    if (verticalDatum == "LMSL")
        a_coordSys.m_vertDatum = 0;
    else if (verticalDatum == "NGVD")
        a_coordSys.m_vertDatum = 1;
    else if (verticalDatum == "NAVD")
        a_coordSys.m_vertDatum = 2;
    return true;
}

int sdtsReadSpdm(const std::string &a_prefix, SdtsCorners &a_corners, double a_dx, double a_dy) {
    std::vector<SdtsPoint> points;
    SdtsPoint current;
    const int read = ReadSdtsModule(a_prefix, "SPDM.DDF", [&](const SdtsSubfield &s) {
        if (!s.TagIs("DMSA"))
            return;
        if (std::strchr(s.label, 'X')) {
            current.x = std::atof(s.Text());
        } else if (std::strchr(s.label, 'Y')) {
            current.y = std::atof(s.Text());
            points.push_back(current);
        }
    });
    if (!read)
        return 0;
    a_corners = {};
    for (std::size_t i = 0; i < points.size() && i < a_corners.size(); ++i)
        a_corners[i] = points[i];
    for (SdtsPoint &corner : a_corners) {
        corner.x -= a_dx / 2;
        corner.y += a_dy / 2;
    }
    return 1;
}

int sdtsReadLdef(const std::string &a_prefix, int &a_rows, int &a_columns) {
    return ReadSdtsModule(a_prefix, "LDEF.DDF", [&](const SdtsSubfield &s) {
        if (s.TagIs("LDEF") && s.LabelIs("NROW"))
            a_rows = SdtsClampedInt(s.Text());
        else if (s.TagIs("LDEF") && s.LabelIs("NCOL"))
            a_columns = SdtsClampedInt(s.Text());
    });
}

bool sdtsReadDemHeader(const std::string &a_prefix, demheaderrec &a_header) {
    double xorg = 0, yorg = 0, sfax = 0, sfay = 0;
    SdtsCorners corners;
    if (!sdtsReadIref(a_prefix, a_header.dx, a_header.dy, xorg, yorg, sfax, sfay) ||
        !sdtsReadXref(a_prefix, *a_header.coordSys) ||
        !sdtsReadSpdm(a_prefix, corners, a_header.dx, a_header.dy) ||
        !sdtsReadLdef(a_prefix, a_header.numRows, a_header.numCols))
        return false;
    a_header.yMax = std::max(corners[1].y, corners[2].y);
    a_header.xMin = std::min(corners[1].x, corners[0].x);
    a_header.yMin = std::min(corners[3].y, corners[0].y);
    a_header.xMax = std::max(corners[3].x, corners[2].x);
    a_header.numProfiles = a_header.numCols;
    return true;
}

namespace {

// A binary cell value, most significant byte first; empty for other sizes.
std::optional<double> SdtsBinaryValue(const SdtsSubfield &a_subfield) {
    const auto byte = [&](int i) { return static_cast<unsigned char>(a_subfield.value[i]); };
    if (a_subfield.length == 2)
        return static_cast<std::int16_t>((byte(0) << 8) | byte(1));
    if (a_subfield.length == 4) {
        const std::uint32_t bits = (std::uint32_t{byte(0)} << 24) | (std::uint32_t{byte(1)} << 16) |
                                   (std::uint32_t{byte(2)} << 8) | byte(3);
        return std::bit_cast<float>(bits);
    }
    return std::nullopt;
}

bool IsSdtsExcluded(double a_value, bool a_fourBytes, const SdtsCellGrid &a_grid) {
    const double tolerance = a_fourBytes ? 1e-6 : 0;
    for (const int excluded : {a_grid.d1, a_grid.d2, -a_grid.d1, -a_grid.d2})
        if (std::fabs(a_value - excluded) <= tolerance)
            return true;
    return false;
}

} // namespace

int sdtsReadCel0(zyl::dem::demrecord &a_dem, const std::string &a_prefix,
                 const SdtsCellGrid &a_grid, int a_thinning, int a_unit) {
    const int n = a_thinning;
    const double firstColumnAt = std::floor((a_grid.x0 - a_dem.GetXMin()) / a_grid.dx + 0.5);
    const double northRowAt = std::floor(
        ((a_grid.rows - 1.0) * a_grid.dy + a_grid.y0 - a_dem.GetYMin()) / a_grid.dy + 0.5);
    // Positions far outside any DEM come from a broken module.
    if (!(std::fabs(firstColumnAt) < 1e15 && std::fabs(northRowAt) < 1e15))
        return 0;
    const auto firstColumn = static_cast<long long>(firstColumnAt);
    auto row = static_cast<long long>(northRowAt);
    long long column = firstColumn;
    const long long columnLimit = static_cast<long long>(a_dem.NumCols()) * n;
    const long long rowLimit = static_cast<long long>(a_dem.NumRows()) * n;
    const double factor = !a_grid.feet && a_unit == 1  ? 3.28084
                          : a_grid.feet && a_unit == 0 ? 0.3048
                                                       : 1.0;
    const double total = std::max(1.0, double(a_grid.rows) * a_grid.columns);
    double valuesRead = 0;
    int step = 1;
    gnSetProgress(0, a_grid.title.c_str(), GN_PROGRESS_BEGIN, false);
    const int read = ReadSdtsModule(a_prefix, "CEL0.DDF", [&](const SdtsSubfield &s) {
        if (!std::strchr(s.format, 'B'))
            return;
        const std::optional<double> raw = SdtsBinaryValue(s);
        if (!raw)
            return;
        const double value = *raw * factor;
        if (row % n == 0 && column % n == 0 && column < columnLimit && row < rowLimit &&
            column >= 0 && row >= 0 && !IsSdtsExcluded(*raw, s.length == 4, a_grid))
            a_dem.cells[static_cast<std::int32_t>(column / n)][static_cast<std::int32_t>(row / n)]
                .SetElevation(static_cast<float>(value));
        if (s.status == DDF_RECORD_END || s.status == DDF_FILE_END) {
            --row;
            column = firstColumn;
        } else {
            ++column;
        }
        const double fraction = std::min(1.0, ++valuesRead / total);
        if (fraction / 0.025 > step) {
            gnSetProgress(fraction, nullptr, GN_PROGRESS_UPDATE, false);
            ++step;
        }
    });
    gnSetProgress(1, nullptr, GN_PROGRESS_END, false);
    return read;
}

int sdtsReadDem(zyl::dem::demrecord &a_dem, const std::string &a_prefix, int a_unit,
                int a_thinning) {
    std::string name, datum, document;
    SdtsCellGrid grid;
    double xorg = 0, yorg = 0, sfax = 0, sfay = 0;
    int zone = 0;
    SdtsCorners corners;
    if (!sdtsReadIden(a_prefix, grid.title) || !sdtsReadDdom(a_prefix, grid.d1, grid.d2) ||
        !sdtsReadIref(a_prefix, grid.dx, grid.dy, xorg, yorg, sfax, sfay) ||
        !sdtsReadDdsh(a_prefix, grid.feet) ||
        !sdtsReadXrefText(a_prefix, name, zone, datum, document) ||
        !sdtsReadSpdm(a_prefix, corners, grid.dx, grid.dy) ||
        !sdtsReadLdef(a_prefix, grid.rows, grid.columns))
        return 0;
    grid.x0 = std::min(corners[0].x, corners[1].x);
    grid.y0 = std::min(corners[0].y, corners[3].y);
    return sdtsReadCel0(a_dem, a_prefix, grid, a_thinning, a_unit);
}
