#pragma once

struct cnContourOptions;

// The Contour Options dialog on the record, restricted or not; true on OK.
bool dpRunDatasetContourOptionsDialog(cnContourOptions &options, bool restricted);
