#pragma once
// Writing coverages into the project's model data file: one group per
// coverage with its identity, settings and feature arrays. The layout is
// written only; the coverage builder makes coverages from the same arrays.
#include "zydf/ZfHid.h"

namespace zyl {
class coveragerec;
struct coveragelisttype;
} // namespace zyl

// 0, or -1 after the failure was shown; what was written stays.
int feWriteCoverage(zf_hid_t a_parent, zyl::coveragerec *a_coverage, const char *a_groupName,
                    int a_compression, bool a_writeMaterial);
// The feature groups into the coverage group, made under the parent with
// the name when the given one is negative. Sorts the point and node lists.
int feWriteCoverageFeatures(zf_hid_t a_parent, zyl::coveragerec *a_coverage,
                            const char *a_groupName, int a_compression, zf_hid_t a_coverageGroup,
                            bool a_writeMaterial);
// "Map Data" with "Coverage1", "Coverage2", ...; -1 when any coverage
// failed.
int feWriteCoverages(zf_hid_t a_file, zyl::coveragelisttype *a_list, int a_compression);
