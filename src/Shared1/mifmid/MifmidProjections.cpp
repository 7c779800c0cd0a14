#include "Shared1/mifmid/MifmidProjections.h"

#include "Shared1/filesystem/AtomicFileWrite.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/latlon/GisSdkLayers.h"
#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/num_util/NumberToString.h"

#include <fstream>

namespace zyl {

namespace {

constexpr std::string_view kCoordSysKeyword = "CoordSys ";
constexpr int kWriteFailed = 7;

std::string ClauseNumber(double a_value) { return NumberToStdString(a_value, -1, 15, 0); }

std::string BoundsText(const Pt2<double> &a_min, const Pt2<double> &a_max) {
    return "(" + ClauseNumber(a_min.x) + ", " + ClauseNumber(a_min.y) + ") (" +
           ClauseNumber(a_max.x) + ", " + ClauseNumber(a_max.y) + ")";
}

int16_t NonEarthUnit(const std::string &a_clause) {
    const std::size_t units = a_clause.find("Units ");
    if (units == std::string::npos)
        return GM_PRJ_UNIT_METERS;
    return a_clause.compare(units + 6, 3, "\"m\"") == 0 ? GM_PRJ_UNIT_METERS : GM_PRJ_UNIT_US_FEET;
}

} // namespace

bool MifmidProjections::MifStringToProjection(const std::string &a_clause,
                                              GmProjection &a_projection) const {
    return GM_LoadMapInfoCoordSys(a_clause, &a_projection) == 0;
}

bool MifmidProjections::ProjectionToMifString(const GmProjection &a_projection,
                                              const Pt2<double> &a_min, const Pt2<double> &a_max,
                                              std::string &a_clause) const {
    std::string clause;
    if (GM_SaveMapInfoCoordSys(&a_projection, clause) != 0)
        return false;
    const std::size_t bounds = clause.find("Bounds");
    if (bounds != std::string::npos)
        clause.erase(bounds);
    else if (!clause.empty() && clause.back() != ' ')
        clause += ' ';
    a_clause = clause + "Bounds " + BoundsText(a_min, a_max);
    return true;
}

bool MifmidProjections::MifStringToCoordSys(const std::string &a_clause,
                                            LaCoordinateSystem &a_system) const {
    GmProjection projection;
    if (MifStringToProjection(a_clause, projection)) {
        if (projection.mProjSys != -1)
            a_system.SetProjection(projection);
        return true;
    }
    if (a_clause.rfind("NonEarth", 0) != 0)
        return false;
    const int16_t unit = NonEarthUnit(a_clause);
    a_system.SetLocal(unit);
    a_system.SetVertUnits(unit);
    return true;
}

bool MifmidProjections::CoordSysToMifString(const LaCoordinateSystem &a_system,
                                            const Pt2<double> &a_min, const Pt2<double> &a_max,
                                            std::string &a_clause) const {
    if (a_system.IsGlobalProjection()) {
        GmProjection projection;
        a_system.GetProjection(projection);
        return ProjectionToMifString(projection, a_min, a_max, a_clause);
    }
    const char *unit = a_system.HorizUnits() == GM_PRJ_UNIT_METERS ? "m" : "ft";
    a_clause = std::string("NonEarth Units \"") + unit + "\" Bounds" + BoundsText(a_min, a_max);
    return true;
}

bool MifmidProjections::CoordSysFromLine(const std::string &a_line, std::string &a_clause) const {
    const std::size_t found = a_line.find(kCoordSysKeyword);
    if (found == std::string::npos)
        return false;
    a_clause = a_line.substr(found + kCoordSysKeyword.size());
    return true;
}

int MifmidProjections::WriteMifWithCoordSys(const std::string &a_sourcePath,
                                            const std::string &a_targetPath,
                                            const LaCoordinateSystem &a_system,
                                            const Pt2<double> &a_min,
                                            const Pt2<double> &a_max) const {
    std::filesystem::path source;
    if (!zyl_filesystem::NativePath(a_sourcePath, source))
        return kWriteFailed;
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return kWriteFailed;
    std::string text;
    std::string line;
    bool replaced = false;
    while (std::getline(in, line)) {
        const bool carriageReturn = !line.empty() && line.back() == '\r';
        if (carriageReturn)
            line.pop_back();
        std::string clause;
        if (!replaced && CoordSysFromLine(line, clause)) {
            if (!CoordSysToMifString(a_system, a_min, a_max, clause))
                return kWriteFailed;
            line = std::string(kCoordSysKeyword) + clause;
            replaced = true;
        }
        text += line;
        text += carriageReturn ? "\r\n" : "\n";
    }
    // The target's folder must exist; its name may differ from disk in case.
    std::filesystem::path target(a_targetPath);
    std::filesystem::path native;
    if (zyl_filesystem::NativePath(a_targetPath, native))
        target = native;
    zyl_filesystem::AtomicFileWrite write;
    std::FILE *out = write.Open(target);
    if (!out)
        return kWriteFailed;
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) {
        write.Abandon();
        return kWriteFailed;
    }
    // Without a CoordSys line the target is a plain copy.
    return write.Commit() && replaced ? 0 : kWriteFailed;
}

} // namespace zyl
