#pragma once

#include "Shared1/graphics/displayattribute.h"
#include "shared/contours/cnContourLabelOptions.h"
#include "source/display/EContourLegend.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class functionrec;

// The contour settings of a contoured object: how its contours are drawn,
// how their levels are chosen, their colours, lines and bolding, and the
// data range they were computed for.
struct cnContourOptions {
    bool display = true;
    // Held by value, like the label options, so copies never share it.
    EContourLegend legend;
    cnContourLabelOptions contourlabelopts{false};
    std::vector<double> values;
    // One colour per interval (red, green, blue).
    std::vector<std::array<unsigned char, 3>> colors;
    // 0 lines; 1 and 2 colour fill, with one more level than intervals.
    int contourmethod = 0;
    // 0 colours from the ramp, 1 each colour given.
    int colortype = 0;
    // 0 number of intervals, 1 specified interval, 2 the user's values.
    int intervaltype = 0;
    // Width and style of plain contour lines.
    int linethickness = 1;
    int linestyle = 0;
    int numinterval = 20;
    // The nice range the levels were last spread over.
    double softmin = 0.0;
    double softmax = 10.0;
    double datamin = 0.0;
    double datamax = 0.0;
    // The range of the shown time step; shown and kept only.
    double tsmin = 0.0;
    double tsmax = 0.0;
    // The user's range when specifyrange is set; -999999.0 means none.
    double rangemin = -999999.0;
    double rangemax = -999999.0;
    double specifiedinterval = 5.0;
    bool fillbelow = true;
    bool fillabove = true;
    bool specifyrange = false;
    // 1 splits a 2-D grid's colour fill at the range.
    int rangemode = 0;
    bool fillcontinuous = true;
    // Every boldevery-th contour from number boldstart (counted from 1) is bold.
    bool bold = false;
    int boldstart = 1;
    int boldevery = 1;
    // The contour lines' attribute; displayed, black, width 1, style 0.
    zyl::displayattribute contoursatt;
    // 0 one colour, 1 intensities of it, 2 hues rampmin..rampmax, 3 palette.
    int ramptype = 2;
    std::array<unsigned char, 3> color{0, 255, 0};
    double rampmin = 0.0;
    double rampmax = 240.0;
    // Kept and copied; nothing depends on them.
    double intensity = 1.0;
    int distrib = 0;
    std::string name = " ";
    std::string title = "General Contour Options";
    // Of colour fills, in percent.
    double transparency = 0.0;
};

// Values of contour levels closer than this count as one.
extern double cnContourTolerance;

// The record of every dataset without options of its own, titled
// "General Contour Options".
cnContourOptions *cnGetGeneralContourOptions();
// Whether the contours of a dataset are shown: by its own record, else by
// the general record; false without a dataset.
bool cnDatasetContoursShown(const functionrec *dataset);
// Copies the options given into the general record.
void cnSetGeneralContourOptions(const cnContourOptions &options);
// The record the contour drawing reads; the general record at first.
cnContourOptions *cnGetCurrentContourOptions();
// Makes the record current as it is (null: the general record).
void cnSetCurrentContourOptions(cnContourOptions *options);
// The DEM contours' record, made with the defaults on first use.
cnContourOptions *cnGetGlobalContourOptions();
// Makes the record the DEM contours' record; with none, forgets that record
// and makes the general record current with its levels refreshed.
void cnSetGlobalContourOptions(std::unique_ptr<cnContourOptions> options);
// The drawing method of the record, else of the current record.
int cnGetContourMethod(const cnContourOptions *options);
// Makes current the dataset's own record, else the fallback, else the
// general record, and refreshes its levels.
bool cnSelectContourOptions(const functionrec *dataset, cnContourOptions *fallback);
// Makes current the record of the dataset, else of the active dataset of
// the module's active object, and refreshes its levels (true); without a
// record of its own, the general record with levels filled automatically
// for that dataset.
bool cnSelectDatasetContourOptions(int module, const functionrec *dataset);
// Copies every setting but the name and the title.
void cnCopyContourOptions(cnContourOptions &dest, const cnContourOptions &source);
// The options of the active TIN's active dataset, else the general record.
cnContourOptions *cnGetActiveTinContourOptions();

// Gives the dataset contour options over its range, named after it and
// titled with the name and " Contour Options".
void cnNewDatasetContourOptions(functionrec &dataset);
