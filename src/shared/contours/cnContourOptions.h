#pragma once

#include <string>

class functionrec;

// The contour options of a dataset. Holds only what the datasets use so far:
// the data range, the name and the title.
struct cnContourOptions {
    double min = 0;
    double max = 0;
    std::string name;
    std::string title;
};

// Gives the dataset contour options over its range, named after it and
// titled with the name and " Contour Options".
void cnNewDatasetContourOptions(functionrec &dataset);
