#pragma once
// Companion files that place an image without its own georeference: the
// six-line world file (".wld", ".tfw", ".jgw", ...) and the registration file
// ("IMAGE" and its "IMREGPTS" points), both mapped to registration points.
#include <string>

namespace zyl::Image2 {

// Pixel rows count from the top. Type 0 or 1: two points (the first two);
// 2 or 3: three points; anything else: no registration.
struct RegistrationPoints {
    int pt1Col = 0, pt1Row = 0;
    double pt1X = 0, pt1Y = 0;
    int pt2Col = 0, pt2Row = 0;
    double pt2X = 0, pt2Y = 0;
    int pt3Col = 0, pt3Row = 0;
    double pt3X = 0, pt3Y = 0;
    double reserved[3] = {0, 0, 0};
    int type = 0;
};

// The type of a registration stored elsewhere as a number of points.
inline int PointCountToType(int pointCount) { return pointCount - 1; }

// A registration another image may take over; nothing here sets it.
RegistrationPoints **StoredRegistration();

// The index of the companion found beside the image (0 ".wld", 1 a
// registration file, 2 ".tfw", ...), -1 with worldPath emptied when none.
int FindWorldFile(const std::string &imagePath, std::string &worldPath);

// A three-point registration of an image of that size from its world file.
// False, with the registration unchanged, when the file cannot be opened
// (quietly) or has fewer than six lines (with a warning).
bool ReadWorldFile(const std::string &path, RegistrationPoints &points, int width, int height);

// The six world-file values of a registration of an image of that size:
// per-pixel changes and the centre of the top-left pixel. False when the
// registration gives no placement (coincident points); all zeros for a type
// without registration.
bool WorldFileLines(const RegistrationPoints &points, int width, int height, double lines[6]);

// Writes the world file of an image of that size. False, with a message and
// no file written, when the file cannot be written or the registration gives
// no placement (coincident points).
bool WriteWorldFile(const std::string &path, int width, int height,
                    const RegistrationPoints &points, double divisor);

// Reads a registration file; path becomes the image file it names. Rows in
// the file count from the bottom. Point cards whose numbers are missing or
// are not numbers throw the text-input exceptions.
bool ReadRegistrationFile(std::string &path, RegistrationPoints &points, int height);

} // namespace zyl::Image2
