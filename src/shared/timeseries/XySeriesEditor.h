#pragma once
// Editing one curve of the time series database in the XY series editor.
// The editor window itself is installed by the plot module; until it is,
// every edit counts as cancelled.
#include "shared/timeseries/TimeSeriesDatabase.h"

#include <functional>
#include <string>

// Edits the curve in place; true when the user accepted.
using XySeriesEditor =
    std::function<bool(CTimeSeriesDatabase::Curve &a_curve, int a_flags,
                       const std::string &a_xTitle, const std::string &a_yTitle)>;
XySeriesEditor &xySeriesEditorSlot();

// Opens the editor on the curve with the id, or on a new empty curve when the
// id names none (the only list the program passes is "no list"). On accept
// the curve is stored and the id names it; on cancel nothing changes.
bool xyCreateSeriesEx(const std::string &a_listName, int &a_id, int a_flags,
                      const std::string &a_xTitle, const std::string &a_yTitle);
