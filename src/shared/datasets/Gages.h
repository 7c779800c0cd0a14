#pragma once

#include "Shared1/fonts/Color4.h"
#include "zylng/geometry/Pt.h"

#include <list>
#include <string>
#include <vector>

class functionrec;

// The curves of one dataset on all gages are tied together by a group; a
// group read from a gage file has no dataset.
struct gagecurvegroup {
    std::string name;
    functionrec *dataset = nullptr;
};

// One time series of a dataset at a gage: values for a scalar dataset,
// vectors for a vector dataset.
struct gagecurve {
    std::string name;
    int count = 0;
    // Widened by every value (by the length of every vector).
    double minimum = 1e11;
    double maximum = -1e11;
    std::vector<double> times;
    std::vector<double> values;
    std::vector<Pt3d> vectors;
    gagecurvegroup *group = nullptr;

    void Widen(double value);
};

// A named monitoring point with a location, a direction and a colour.
struct gagerec {
    bool selected = false;
    bool visible = true;
    Pt3d location;
    Pt3d direction{0, 1, 0};
    std::string name;
    zyl::Color4 color;
    // Newest first.
    std::list<gagecurve> curves;
};

// The display and interpolation settings of the gages; the first five are
// kept in the settings file.
struct GageSettings {
    bool showGages = true;
    bool showVectors = true;
    bool showNames = true;
    int size = 10;
    int length = 30;
    // 1: the nearest cell, node or vertex value only; 0: interpolated from
    // the neighbours.
    int interpolationMethod = 1;
    // Shown in the gages dialog; no interpolation reads it.
    bool layerOnly = false;
};

// The program's gages (newest first), the running number that names new
// gages (it only grows) and the curve groups (newest first).
struct GageState {
    std::list<gagerec> gages;
    int number = 0;
    std::list<gagecurvegroup> groups;
    GageSettings settings;
};

GageState &gaGages();
// Reads (or with `write` stores) the display settings in the settings
// file's section "Gages".
void gaExchangeGageSettings(bool write);

// A gage with the default location, direction and colour at the head of the
// list, named by the next gage number; none after the out-of-memory report.
gagerec *gaCreateGage();
int gaGetGageCount();
int gaGetGageNumber();
void gaSetGageNumber(int number);
int gaGetInterpolationMethod();
// Removes the selected gages with their curves.
void gaDeleteSelectedGages();
// Removes every gage and every curve group.
void gaDeleteAllGages();
void gaiDeleteGageCurves(gagerec &gage);
// A new empty curve at the head of the gage's curves; none after the
// out-of-memory report.
gagecurve *gaiCreateGageCurve(gagerec &gage);
// The group of the dataset (or, with no dataset, of that exact name); made
// at the head of the groups when there is none. None after the out-of-memory
// report.
gagecurvegroup *gaiCreateCurvegroup(functionrec *dataset, const std::string &name);
// Deletes the group found as gaiCreateCurvegroup finds it, with its curves on
// every gage; nothing when none matches.
void gaiDeleteCurvegroup(functionrec *dataset, const char *name);
