#pragma once

struct cnContourOptions;
class functionrec;

// Contour levels of an options record: evenly spaced levels whose first
// level and step are simple numbers. Fill records (contourmethod not 0)
// carry one level more than intervals.

// The range to contour: the user's range, else the dataset's range over its
// steps, else the record's data range.
void cnGetContourDataRange(const cnContourOptions &options, const functionrec *dataset, double &low,
                           double &high);
// A number with few significant digits inside [a, b].
double cnNiceValue(double a, double b, double preferred);
double cnNiceInterval(double range, int count, bool fill);
// Moves the first level to a nice value and sets the last level from it.
void cnNiceRange(double &first, double &last, double interval, int count, bool fill);
void cnValuesByNumber(cnContourOptions &options, int count);
// Refuses, with a message and nothing changed, a zero increment and a count
// of levels that is not finite or beyond cnMaxContourLevels.
void cnValuesBySpecifiedInterval(cnContourOptions &options);
// Levels of the shared record from the dataset's range (or that of the
// active dataset of object kind `kind`), unless the dataset has options of
// its own; true.
bool cnAutoContourValues(cnContourOptions &shared, int kind, const functionrec *dataset);

inline constexpr int cnMaxContourLevels = 100000;
