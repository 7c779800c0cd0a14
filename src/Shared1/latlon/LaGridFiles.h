#pragma once

#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

namespace zyl {

// What the grid-file finders need of the screen; the ui layer installs them.
// Without them a missing grid is simply not found.
struct LaGridFileHooks {
    // An OK/Cancel question with the warning icon; true for OK.
    std::function<bool(const std::string &text)> askOkCancel;
    // Lets the user pick a folder under the title; the folder ends with a
    // separator. False when cancelled.
    std::function<bool(const std::string &title, std::string &folder)> chooseFolder;
    std::function<void(const std::string &text)> setStatusMessage;
    std::function<void()> clearStatusMessage;
};
LaGridFileHooks &LaGetGridFileHooks();

// The folder of the datum-shift grids ("latlon\" beside the program), in
// the system's path form ending with a backslash.
void LaSetGridFolder(const std::string &a_folder);
std::string LaGridFolder();

// A NADCON (a_nadcon) or HPGN grid pair by area index, ".las" and ".los",
// both open for binary reading; asks the user where they are when they are
// not in the grid folder or the working folder.
bool FindGridFilePair(bool a_nadcon, int a_area, std::ifstream &a_las, std::ifstream &a_los);
// One grid file by name, the same way.
bool FindGridFile(const std::string &a_name, std::ifstream &a_file);

// Access to the datum-shift grids: the NGVD 29 / NAVD 88 shift of the
// published VERTCON grids.
class LaGridFiles {
  public:
    static LaGridFiles &Instance();

    // The finders the grid access goes through; tests may replace them.
    std::function<bool(bool, int, std::ifstream &, std::ifstream &)> findGridFilePair;
    std::function<bool(const std::string &, std::ifstream &)> findGridFile;

    // The four shifts (mm) around a point (longitude 0..360 east, latitude)
    // and its fractional column and row; false when the grid does not
    // strictly hold the point or cannot be read.
    bool ReadVertconCell(const std::string &a_file, double a_longitude360, double a_latitude,
                         double a_eastMargin, double a_corners[4], double &a_column, double &a_row,
                         int &a_columnIndex, int &a_rowIndex);

    // Converts z from a_zUnits to a_resultUnits and adds the NAVD 88 minus
    // NGVD 29 shift (direction 1) or subtracts it. Only west longitudes lie
    // in the grids. False when no grid covers the point: z is then only
    // converted to the result units.
    bool ConvertVerticalDatum(Pt3d &a_point, int16_t a_zUnits, int a_direction,
                              int16_t a_resultUnits);

    // While set, the finders fail at once without asking.
    void SetDoNotAsk(bool a_doNotAsk);
    bool DoNotAsk() const;

  private:
    LaGridFiles();

    struct Cell {
        int row = 0, column = 0;
        double dx = 0, dy = 0, west = 0, east = 0, south = 0, north = 0;
        double corners[4] = {};
    };
    Cell m_cell;
    int m_lastFile = 0;
    bool m_doNotAsk = false;
};

// The name of an HPGN region by its index (0..34); empty beyond.
std::string LaHpgnRegionName(int a_index);

// The VERTCON grids in search order and the east margin cut from each.
struct LaVertconGrid {
    const char *file;
    double eastMargin;
};
extern const LaVertconGrid kLaVertconGrids[3];

} // namespace zyl
