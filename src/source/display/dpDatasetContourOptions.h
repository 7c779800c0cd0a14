#pragma once

#include <functional>
#include <string>

struct cnContourOptions;
class functionrec;

// What the "Options..." buttons of the 2-D grid and scatter pages do to the
// data, without a window.

// Runs the Contour Options dialog on a record, restricted (the mode of index
// maps) or not; true on OK.
using dpRunDatasetContourOptions = std::function<bool(cnContourOptions &, bool restricted)>;

// Refreshes the levels of the dataset's contour options, names them after
// the dataset (titled with the name and " Contour Options") and runs the
// dialog on them; on OK they also become the general contour options.
// Nothing happens without a dataset or without contour options. True on OK.
bool dpEditDatasetContourOptions(functionrec *dataset, bool restricted,
                                 const dpRunDatasetContourOptions &runDialog);
// The contour options of the 2-D grid dataset that `dp2DGridOptionsDataset`
// names; an index map's restricted.
void dpEdit2DGridContourOptions(const dpRunDatasetContourOptions &runDialog);
// The contour options of the active scatter set's active dataset; answers
// the information message to show, empty when there is none.
std::string dpEditScatterContourOptions(const dpRunDatasetContourOptions &runDialog);
