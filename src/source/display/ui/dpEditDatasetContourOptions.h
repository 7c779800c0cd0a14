#pragma once

class functionrec;

// Refreshes the levels of the dataset's contour options, names them after
// the dataset (titled with the name and " Contour Options") and runs the
// Contour Options dialog on them; on OK they also become the general contour
// options. Nothing happens without a dataset or without contour options.
// True on OK.
bool dpEditDatasetContourOptions(functionrec *dataset, bool restricted);
