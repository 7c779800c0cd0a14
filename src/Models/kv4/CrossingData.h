#pragma once
// The culvert crossings of the crossing project, as far as the coverage code
// writes them. Holds what it uses until the crossing records arrive.
#include <array>
#include <memory>
#include <string>
#include <vector>

class ECrossingData {
  public:
    std::string guid;
    std::string name;
    // "SURFACE": 1 paved, 2 gravel, 3 an entered discharge coefficient.
    int surface = 1;
    double weirCoeff = 0.0;
    double roadWidth = 0.0;
    // "TAILWATERTYPE", 1 to 6.
    int tailwaterType = 1;
    // "CHANNELGEOMETRY": bottom width, side slope, channel slope, Manning's
    // n, channel invert elevation.
    std::array<double, 5> channelGeometry{};
    // "TWRATINGCURVE", column by column.
    std::vector<std::vector<double>> twRatingCurve;
};

// The crossing list in project order.
std::vector<std::shared_ptr<ECrossingData>> &kv4Crossings();
// Null when no crossing has the GUID text.
ECrossingData *kv4FindCrossing(const std::string &a_guid);
