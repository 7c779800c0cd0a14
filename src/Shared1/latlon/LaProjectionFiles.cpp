#include "Shared1/latlon/LaProjectionFiles.h"

#include "Shared1/filesystem/AtomicFileWrite.h"
#include "Shared1/filesystem/Directories.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/filesystem/PathParts.h"
#include "Shared1/latlon/GisSdk.h"
#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaICoordSys.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaUnits.h"
#include "shared/general/gen_messages.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// The token after a keyword and its bracket: a text in double quotes, else
// the characters up to the next separator.
std::string TokenAfter(const std::string &a_text, size_t a_position) {
    const char *separators = " ,\t\r\n";
    size_t at = a_text.find_first_not_of(separators, std::min(a_position, a_text.size()));
    if (at == std::string::npos)
        return {};
    if (a_text[at] == '"') {
        size_t end = a_text.find('"', at + 1);
        return a_text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    }
    size_t end = a_text.find_first_of(separators, at);
    return a_text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

const char *VerticalDatumName(int32_t a_datum) {
    switch (a_datum) {
    case LAVERT_NOVERT:
        return "\"Local\",";
    case LAVERT_NGVD29:
        return "\"NGVD_1929\",";
    case LAVERT_NAVD88:
        return "\"NAVD_1988\",";
    default:
        return "";
    }
}

const char *VerticalDatumText(int32_t a_datum) {
    switch (a_datum) {
    case LAVERT_NOVERT:
        return "\"Local\"],";
    case LAVERT_NGVD29:
        return "\"National_Geodetic_Vertical_Datum_1929\"],";
    case LAVERT_NAVD88:
        return "\"North_American_Vertical_Datum_1988\"],";
    default:
        return "";
    }
}

const char *VerticalUnitText(int16_t a_units) {
    switch (a_units) {
    case GM_PRJ_UNIT_US_FEET:
        return "\"Foot_US\",0.30480060960121924]";
    case GM_PRJ_UNIT_METERS:
        return "\"Meter\",1.0]";
    case LA_UNIT_INTL_FEET:
        return "\"Foot\",0.3048]";
    case LA_UNIT_INCHES:
        return "\"Inch\",0.0254]";
    case LA_UNIT_CENTIMETERS:
        return "\"Centimeter\",0.01]";
    default:
        return "";
    }
}

bool ReadWhole(const std::string &a_path, std::string &a_text) {
    std::filesystem::path native;
    if (!zyl_filesystem::NativePath(a_path, native))
        return false;
    std::ifstream file(native, std::ios::binary);
    if (!file)
        return false;
    a_text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

// The start of the vertical part (its leading comma), or npos.
size_t VerticalStart(const std::string &a_text) {
    size_t at = a_text.find("VERTCS");
    if (at == std::string::npos)
        at = a_text.find("VERT_CS");
    if (at == std::string::npos)
        return at;
    size_t comma = a_text.find_last_not_of(" \t\r\n", at == 0 ? 0 : at - 1);
    return comma != std::string::npos && a_text[comma] == ',' ? comma : at;
}

} // namespace

void iAppendVerticalProjection(int32_t a_datum, int16_t a_units, std::ostream &a_out) {
    a_out << ",VERTCS[" << VerticalDatumName(a_datum) << "VDATUM[" << VerticalDatumText(a_datum)
          << "PARAMETER[\"Direction\",1.0],UNIT[" << VerticalUnitText(a_units) << "]\n";
}

bool iReadVerticalProjection(std::istream &a_in, int32_t &a_datum, int16_t &a_units) {
    std::string text;
    std::string line;
    while (std::getline(a_in, line))
        text += line;
    size_t vertical = text.find("VERTCS");
    if (vertical == std::string::npos)
        vertical = text.find("VERT_CS");
    if (vertical == std::string::npos)
        return false;
    size_t datumAt = text.find("DATUM", vertical);
    size_t keywordLength = 5;
    if (datumAt == std::string::npos) {
        datumAt = text.find("VDATUM");
        keywordLength = 6;
    }
    if (datumAt == std::string::npos) {
        datumAt = text.find("VERT_DATUM");
        keywordLength = 10;
    }
    if (datumAt == std::string::npos)
        return false;
    std::string datum = TokenAfter(text, datumAt + keywordLength + 1);
    if (datum == "National Geodetic Vertical Datum 1929" ||
        datum == "National_Geodetic_Vertical_Datum_1929")
        a_datum = LAVERT_NGVD29;
    else if (datum == "North American Vertical Datum 1988" ||
             datum == "North_American_Vertical_Datum_1988")
        a_datum = LAVERT_NAVD88;
    else
        a_datum = LAVERT_NOVERT;
    size_t unitAt = text.find("UNIT", datumAt);
    if (unitAt != std::string::npos) {
        std::string unit = TokenAfter(text, unitAt + 5);
        if (unit == "Meter")
            a_units = GM_PRJ_UNIT_METERS;
        else if (unit == "Foot_US")
            a_units = GM_PRJ_UNIT_US_FEET;
        else if (unit == "Foot" || unit == "Foot (International)")
            a_units = LA_UNIT_INTL_FEET;
        else if (unit == "Inch")
            a_units = LA_UNIT_INCHES;
        else if (unit == "Centimeter")
            a_units = LA_UNIT_CENTIMETERS;
        else if (unit == "Unknown")
            a_units = GM_PRJ_UNIT_UNKNOWN;
    }
    return true;
}

namespace zyl {

LaProjectionFileHooks &LaGetProjectionFileHooks() {
    static LaProjectionFileHooks hooks;
    return hooks;
}

std::string LaHorizontalPartOfPrj(const std::string &a_text) {
    std::string horizontal = a_text.substr(0, VerticalStart(a_text));
    size_t end = horizontal.find_last_not_of(" \t\r\n");
    horizontal.erase(end == std::string::npos ? 0 : end + 1);
    return horizontal;
}

bool LaAppendVerticalToPrjFile(int32_t a_datum, int16_t a_units, const std::string &a_path) {
    std::string text;
    std::filesystem::path native;
    if (!ReadWhole(a_path, text) || !zyl_filesystem::NativePath(a_path, native))
        return false;
    std::ostringstream rewritten;
    rewritten << LaHorizontalPartOfPrj(text);
    iAppendVerticalProjection(a_datum, a_units, rewritten);

    zyl_filesystem::AtomicFileWrite write;
    std::FILE *file = write.Open(native);
    if (!file)
        return false;
    const std::string contents = rewritten.str();
    // An unfinished write is abandoned, leaving the old file.
    if (std::fwrite(contents.data(), 1, contents.size(), file) != contents.size())
        return false;
    return write.Commit();
}

bool LaPrjIsLocal(const std::string &a_path) {
    std::string text;
    if (!ReadWhole(a_path, text))
        return false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (line.size() > 7 && line.find("LOCAL_CS") != std::string::npos)
            return true;
    return false;
}

namespace {

LaCoordinateSystem ReferenceSystem(int16_t a_projSys, int16_t a_datum, int16_t a_unit,
                                   std::initializer_list<GmProjAttrValue> a_attrs,
                                   int32_t a_vertDatum, int16_t a_vertUnits) {
    LaCoordinateSystem system;
    system.SetProjection(GmMakeProjection(a_projSys, a_datum, a_unit, a_attrs));
    system.SetVertDatum(a_vertDatum);
    system.SetVertUnits(a_vertUnits);
    return system;
}

} // namespace

const LaCoordinateSystem &csGeo() {
    static const LaCoordinateSystem system =
        ReferenceSystem(GM_PRJ_GEO, GM_DATUM_WGS_84, GM_PRJ_UNIT_ARC_DEGREES, {}, 2, 2);
    return system;
}

const LaCoordinateSystem &csUTM() {
    static const LaCoordinateSystem system = ReferenceSystem(
        GM_PRJ_UTM, GM_DATUM_WGS_84, GM_PRJ_UNIT_METERS, {{GM_ATTR_ZONE, 12}}, 2, 2);
    return system;
}

const LaCoordinateSystem &csSPCS() {
    static const LaCoordinateSystem system =
        ReferenceSystem(GM_PRJ_STATE_PLANE, GM_DATUM_NAD83, GM_PRJ_UNIT_US_FEET,
                        {{GM_ATTR_ZONE, 4302}, {GM_ATTR_STATE_PLANE, 1}}, 2, 1);
    return system;
}

namespace {

// The reference systems of the other projection methods are in meters and
// carry no vertical datum or units of their own.
LaCoordinateSystem MethodReferenceSystem(int16_t a_projSys, int16_t a_datum,
                                         std::initializer_list<GmProjAttrValue> a_attrs) {
    return ReferenceSystem(a_projSys, a_datum, GM_PRJ_UNIT_METERS, a_attrs, 0, -1);
}

} // namespace

const LaCoordinateSystem &csIGH() {
    static const LaCoordinateSystem system = MethodReferenceSystem(24, 140, {});
    return system;
}

const LaCoordinateSystem &csIG() {
    static const LaCoordinateSystem system = MethodReferenceSystem(4119, 62, {});
    return system;
}

const LaCoordinateSystem &csLA() {
    static const LaCoordinateSystem system =
        MethodReferenceSystem(11, 110, {{3, 0}, {2, 0}, {4, 0}, {5, 0}});
    return system;
}

const LaCoordinateSystem &csMS() {
    static const LaCoordinateSystem system = MethodReferenceSystem(50, 73, {{10, 0}});
    return system;
}

const LaCoordinateSystem &csAC() {
    static const LaCoordinateSystem system =
        MethodReferenceSystem(3, 24, {{0, 30}, {1, 50}, {10, 0}, {7, 0}, {4, 0}, {5, 0}});
    return system;
}

const LaCoordinateSystem &csHA() {
    static const LaCoordinateSystem system =
        MethodReferenceSystem(27, 30, {{3, 0}, {4, 0}, {5, 0}});
    return system;
}

const LaCoordinateSystem &csMolleweide() {
    static const LaCoordinateSystem system =
        MethodReferenceSystem(25, 65, {{10, 0}, {4, 0}, {5, 0}});
    return system;
}

const LaCoordinateSystem &csMGA() {
    static const LaCoordinateSystem system = MethodReferenceSystem(4133, 4, {{GM_ATTR_ZONE, 48}});
    return system;
}

const LaCoordinateSystem &csOS() {
    static const LaCoordinateSystem system =
        MethodReferenceSystem(35, 29, {{21, 1}, {3, 0}, {2, 45}, {5, 0}, {4, 0}});
    return system;
}

const LaCoordinateSystem &csGB() {
    static const LaCoordinateSystem system = MethodReferenceSystem(4114, 72, {{GM_ATTR_ZONE, 1}});
    return system;
}

namespace {

void Warn(const std::string &a_text) {
    if (const auto &show = gnGetMessageHooks().showMessage)
        show(2, a_text);
}

std::string WithExtension(const std::string &a_path, const char *a_extension) {
    return zyl_filesystem::RemoveExtension(a_path) + a_extension;
}

} // namespace

bool LaCoordinateSystem::ReadVerticalProjection(std::istream &a_in) {
    int32_t datum = VertDatum();
    int16_t units = LocalHorizUnits();
    bool found = iReadVerticalProjection(a_in, datum, units);
    if (units != GM_PRJ_UNIT_UNKNOWN) {
        SetVertDatum(datum);
        SetVertUnits(units);
    }
    return found;
}

bool LaCoordinateSystem::ReadVerticalProjection(const std::string &a_path) {
    std::string text;
    if (!ReadWhole(a_path, text))
        return false;
    std::istringstream in(text);
    return ReadVerticalProjection(in);
}

bool LaCoordinateSystem::ReadCoordinatesFile(const std::string &) {
    // The model data file's coordinate group is not read yet: no such file.
    return false;
}

bool LaCoordinateSystem::ReadProjectionFile(const std::string &a_dataFilePath) {
    if (a_dataFilePath.empty())
        return false;
    if (zyl_filesystem::FileExists(WithExtension(a_dataFilePath, ".coordinates")) &&
        ReadCoordinatesFile(a_dataFilePath))
        return true;
    const std::string prj = WithExtension(a_dataFilePath, ".prj");
    std::string text;
    if (!ReadWhole(prj, text))
        return false;
    if (LaPrjIsLocal(prj)) {
        SetUndefined();
    } else {
        GmProjection record;
        if (GM_LoadProjectionText(text, &record) != 0)
            return false;
        if (record.mProjSys != GM_PRJ_NONE)
            SetProjection(record);
    }
    std::istringstream in(text);
    ReadVerticalProjection(in);
    return true;
}

bool LaCoordinateSystem::CheckCompatibleWithCurrent(bool a_force, const std::string &a_dataFilePath,
                                                    bool a_readProjection) {
    bool result = a_readProjection && ReadProjectionFile(a_dataFilePath);
    LaCoordinateSystem &current = LaLatlon::CurrentCoordSys();
    if (current.IsGlobalProjection() || LaDisplayProjectionChosen || a_force) {
        if (!GetProjected()) {
            if (current.IsGlobalProjection()) {
                *this = current;
                SetUndefined();
            }
        } else if (!current.IsGlobalProjection() && IsGlobalProjection()) {
            std::string text = "The global projection of the object being created/edited is "
                               "incompatible with the local display projection.\nPlease choose the "
                               "global display projection you wish to work in.";
            if (!a_dataFilePath.empty())
                text += "\nObject from File: " + a_dataFilePath;
            Warn(text);
            if (const auto &dialog = LaGetProjectionFileHooks().currentProjectionDialog) {
                LaCoordinateSystem chosen(*this);
                chosen.SetVertUnits(current.VertUnits());
                dialog(chosen);
                LaGetLatlon().SetCurrentCoordSys(chosen);
            }
        }
    } else if (GetProjected()) {
        LaGetLatlon().SetCurrentCoordSys(*this);
    }
    return result;
}

bool LaCoordinateSystem::CanEditWithDisplay(const std::shared_ptr<LaICoordSys> &a_holder,
                                            bool a_interactive) {
    if (!a_holder || !a_holder->HasCoordSys() || a_holder->IsSameAsCurrent())
        return true;
    bool offered = a_holder->IsCompatibleWithCurrent();
    if (!offered) {
        std::shared_ptr<LaCallbacks> callbacks = LaGetCallbacks(nullptr, false);
        offered = callbacks && !callbacks->DisplayProjectionInUse();
    }
    if (!a_interactive)
        return false;
    if (offered) {
        const auto &ask = LaGetProjectionFileHooks().askYesNo;
        if (ask && ask("Editing requires the display projection to match the edited object's "
                       "projection. Change the display projection to match now?"))
            LaGetLatlon().SetCurrentCoordSys(LaCoordinateSystem(*a_holder->CoordSys()));
    } else {
        Warn("This edit cannot be performed because the display projection is global and the "
             "projection of the object being edited is not. You must first convert the object's "
             "projection to a global projection in order to edit.");
    }
    return false;
}

} // namespace zyl
