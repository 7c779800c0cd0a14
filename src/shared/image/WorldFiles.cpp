#include "shared/image/WorldFiles.h"

#include "Shared1/dataio/LineTokenReaders.h"
#include "Shared1/dataio/ioexception.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/filesystem/PathParts.h"
#include "Shared1/num_util/NumberToString.h"
#include "shared/general/gen_messages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace zyl::Image2 {

namespace {

constexpr const char *kWorldFileExtensions[] = {".wld", ".img", ".tfw", ".jpw",  ".jpgw", ".jgw",
                                                ".sdw", ".bpw", ".bmw", ".pngw", ".pgw"};
constexpr int kRegistrationCandidate = 1;

bool OpenWorldText(const std::string &path, std::ifstream &stream) {
    std::filesystem::path native;
    if (path.empty() || !zyl_filesystem::NativePath(path, native))
        return false;
    stream.open(native, std::ios::binary);
    return stream.is_open();
}

bool ReadWorldLine(std::istream &stream, std::string &line) {
    if (!std::getline(stream, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool WorldPathExists(const std::string &path) {
    std::filesystem::path native;
    std::error_code error;
    return zyl_filesystem::NativePath(path, native) &&
           std::filesystem::is_regular_file(native, error);
}

// A file of at least six lines, each starting with a number.
bool IsWorldFile(const std::string &path) {
    std::ifstream stream;
    if (!OpenWorldText(path, stream))
        return false;
    std::string line;
    double value = 0;
    for (int i = 0; i < 6; ++i)
        if (!ReadWorldLine(stream, line) || !daReadDoubleFromLine(line, value))
            return false;
    return true;
}

struct WorldPoint {
    double x, y;
};

// Signed distance of q from the line through a and b; a side too short to
// have a direction counts as a point.
double SideDistance(WorldPoint q, WorldPoint a, WorldPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length < 1e-5)
        return std::hypot(q.x - a.x, q.y - a.y);
    return ((q.x - a.x) * dy - (q.y - a.y) * dx) / length;
}

// The affine map that sends three pixel positions to their world points,
// through barycentric weights.
WorldPoint MapThroughThreePoints(const std::array<WorldPoint, 3> &pixel,
                                 const std::array<WorldPoint, 3> &world, WorldPoint q) {
    WorldPoint result{0, 0};
    for (int i = 0; i < 3; ++i) {
        const WorldPoint a = pixel[(i + 1) % 3], b = pixel[(i + 2) % 3];
        const double weight = SideDistance(q, a, b) / SideDistance(pixel[i], a, b);
        result.x += weight * world[i].x;
        result.y += weight * world[i].y;
    }
    return result;
}

std::array<double, 6> TwoPointWorldLines(const RegistrationPoints &p) {
    const double dc = p.pt2Col - p.pt1Col, dr = p.pt2Row - p.pt1Row;
    const double dx = p.pt2X - p.pt1X, dy = p.pt2Y - p.pt1Y;
    const double scale = std::hypot(dx, dy) / std::hypot(dc, dr);
    const double angle = std::atan2(dy, dx) + std::atan2(dr, dc);
    std::array<double, 6> lines{};
    lines[0] = scale * std::cos(angle);
    lines[1] = lines[2] = scale * std::sin(angle);
    lines[3] = -lines[0];
    lines[4] = p.pt1X - p.pt1Col * lines[0] - p.pt1Row * lines[1];
    lines[5] = p.pt1Y - p.pt1Col * lines[2] - p.pt1Row * lines[3];
    return lines;
}

std::array<double, 6> ThreePointWorldLines(const RegistrationPoints &p, int width, int height) {
    const std::array<WorldPoint, 3> pixel{
        WorldPoint{double(p.pt1Col) / width, double(p.pt1Row) / height},
        WorldPoint{double(p.pt2Col) / width, double(p.pt2Row) / height},
        WorldPoint{double(p.pt3Col) / width, double(p.pt3Row) / height}};
    const std::array<WorldPoint, 3> world{WorldPoint{p.pt1X, p.pt1Y}, WorldPoint{p.pt2X, p.pt2Y},
                                          WorldPoint{p.pt3X, p.pt3Y}};
    const WorldPoint c0 = MapThroughThreePoints(pixel, world, {0, 0});
    const WorldPoint c1 = MapThroughThreePoints(pixel, world, {1, 0});
    const WorldPoint c3 = MapThroughThreePoints(pixel, world, {0, 1});
    std::array<double, 6> lines{};
    lines[0] = (c1.x - c0.x) / width;
    lines[1] = (c3.x - c0.x) / height;
    lines[2] = (c1.y - c0.y) / width;
    lines[3] = (c3.y - c0.y) / height;
    lines[4] = c0.x + (lines[0] + lines[1]) / 2;
    lines[5] = c0.y + (lines[2] + lines[3]) / 2;
    return lines;
}

void ReportWorldFileNotWritten() {
    gnShowMessage(gnMessageInformation, "Unable to write world file.", false);
}

int ReadCardInt(std::string &line) {
    int value = 0;
    if (daReadIntFromLine(line, value))
        return value;
    if (line.find_first_not_of(" \t,") == std::string::npos)
        throw zyl::ioNoText();
    throw zyl::ioTextNotANumber();
}

double ReadCardDouble(std::string &line) {
    double value = 0;
    if (daReadDoubleFromLine(line, value))
        return value;
    if (line.find_first_not_of(" \t,") == std::string::npos)
        throw zyl::ioNoText();
    throw zyl::ioTextNotANumber();
}

// The image a registration file names: as named (a relative name against the
// file's folder), else by its bare name in that folder.
bool ResolveRegisteredImage(const std::string &folder, const std::string &name,
                            std::string &image) {
    const bool absolute =
        !name.empty() && (name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'));
    const std::string named = absolute ? name : folder + name;
    if (WorldPathExists(named)) {
        image = named;
        return true;
    }
    const std::string bare = folder + zyl_filesystem::FilenameFromPath(name);
    if (WorldPathExists(bare)) {
        image = bare;
        return true;
    }
    return false;
}

} // namespace

RegistrationPoints **StoredRegistration() {
    static RegistrationPoints *stored = nullptr;
    return &stored;
}

int FindWorldFile(const std::string &imagePath, std::string &worldPath) {
    const std::string base = zyl_filesystem::RemoveExtension(imagePath);
    for (int index = 0; index < int(std::size(kWorldFileExtensions)); ++index) {
        const std::string candidate = base + kWorldFileExtensions[index];
        if (index == kRegistrationCandidate) {
            RegistrationPoints points;
            std::string named = imagePath;
            if (ReadRegistrationFile(named, points, 0)) {
                worldPath = named;
                return index;
            }
            named = candidate;
            if (ReadRegistrationFile(named, points, 0)) {
                worldPath = candidate;
                return index;
            }
            continue;
        }
        if (IsWorldFile(candidate)) {
            worldPath = candidate;
            return index;
        }
    }
    worldPath.clear();
    return -1;
}

bool ReadWorldFile(const std::string &path, RegistrationPoints &points, int width, int height) {
    std::ifstream stream;
    if (!OpenWorldText(path, stream))
        return false;
    double lines[6] = {0, 0, 0, 0, 0, 0};
    std::string line;
    for (double &value : lines) {
        if (!ReadWorldLine(stream, line)) {
            gnShowMessage(gnMessageWarning, "Error reading world file.", false);
            return false;
        }
        daReadDoubleFromLine(line, value);
    }
    // The file places pixel centres; the registration places pixel corners.
    const double cornerX = lines[4] - lines[0] / 2;
    const double cornerY = lines[5] - lines[3] / 2;
    const int col1 = int(width * 0.1), row1 = int(height * 0.1);
    const int col3 = int(width * 0.9), row3 = int(height * 0.9);
    auto worldX = [&](int col, int row) { return cornerX + col * lines[0] + row * lines[1]; };
    auto worldY = [&](int col, int row) { return cornerY + col * lines[2] + row * lines[3]; };
    RegistrationPoints read;
    read.pt1Col = col1;
    read.pt1Row = row1;
    read.pt2Col = col1;
    read.pt2Row = row3;
    read.pt3Col = col3;
    read.pt3Row = row3;
    read.pt1X = worldX(col1, row1);
    read.pt1Y = worldY(col1, row1);
    read.pt2X = worldX(col1, row3);
    read.pt2Y = worldY(col1, row3);
    read.pt3X = worldX(col3, row3);
    read.pt3Y = worldY(col3, row3);
    read.type = 2;
    points = read;
    return true;
}

bool WorldFileLines(const RegistrationPoints &points, int width, int height, double lines[6]) {
    std::array<double, 6> values{};
    if (points.type == 0 || points.type == 1)
        values = TwoPointWorldLines(points);
    else if (points.type == 2 || points.type == 3)
        values = ThreePointWorldLines(points, width, height);
    // Coincident points give no placement: their values are not numbers.
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    std::copy(values.begin(), values.end(), lines);
    return true;
}

bool WriteWorldFile(const std::string &path, int width, int height,
                    const RegistrationPoints &points, double divisor) {
    double lines[6];
    if (!WorldFileLines(points, width, height, lines)) {
        ReportWorldFileNotWritten();
        return false;
    }
    for (int i = 0; i < 4; ++i)
        lines[i] /= divisor;
    std::filesystem::path native;
    std::ofstream stream;
    if (zyl_filesystem::NativePath(path, native))
        stream.open(native, std::ios::binary | std::ios::trunc);
    if (!stream.is_open()) {
        ReportWorldFileNotWritten();
        return false;
    }
    for (double value : lines)
        stream << zyl::NumberToStdString(value, -1, 15, 0) << '\n';
    stream.close();
    if (!stream) {
        ReportWorldFileNotWritten();
        return false;
    }
    return true;
}

bool ReadRegistrationFile(std::string &path, RegistrationPoints &points, int height) {
    std::ifstream stream;
    if (!OpenWorldText(path, stream))
        return false;
    std::string line;
    if (!ReadWorldLine(stream, line))
        return false;
    const auto first = line.find_first_not_of(" \t");
    const auto last = line.find_last_not_of(" \t");
    if (first == std::string::npos || line.substr(first, last - first + 1) != "IMAGE")
        return false;
    const std::string folder =
        zyl_filesystem::PathFromFilename(path, zyl_filesystem::PATH_SEP_KEEP);
    bool inPoints = false;
    while (ReadWorldLine(stream, line)) {
        std::string keyword;
        if (!daReadNameFromLine(line, keyword))
            continue;
        const bool pointCard = keyword == "PT1" || keyword == "PT2" || keyword == "PT3";
        if (inPoints && pointCard) {
            const int col = ReadCardInt(line);
            const int row = height - ReadCardInt(line);
            const double x = ReadCardDouble(line);
            const double y = ReadCardDouble(line);
            if (keyword == "PT1") {
                points.pt1Col = col, points.pt1Row = row, points.pt1X = x, points.pt1Y = y;
            } else if (keyword == "PT2") {
                points.pt2Col = col, points.pt2Row = row, points.pt2X = x, points.pt2Y = y;
                points.type = 1;
            } else {
                points.pt3Col = col, points.pt3Row = row, points.pt3X = x, points.pt3Y = y;
                points.type = 2;
            }
            continue;
        }
        if (inPoints) {
            // The line that ends the point block is taken with it.
            inPoints = false;
            continue;
        }
        if (keyword == "IMREGPTS") {
            inPoints = true;
            points.type = 0;
        } else if (keyword == "TIFF" || keyword == "JPEG" || keyword == "FILE") {
            std::string name, image;
            daReadNameFromLine(line, name);
            if (!ResolveRegisteredImage(folder, name, image))
                return false;
            path = image;
        }
    }
    return true;
}

} // namespace zyl::Image2
