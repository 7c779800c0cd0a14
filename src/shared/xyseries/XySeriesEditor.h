#pragma once
// Editing one curve of the XY series database. The editor window itself is
// installed by the plot module; until it is, every edit counts as cancelled.
#include "shared/xyseries/TimeSeriesCurve.h"

#include <functional>
#include <string>

// Edits the curve in place; true when the user accepted.
using XySeriesEditor =
    std::function<bool(CTimeSeriesCurve &a_curve, int a_flags, const std::string &a_xTitle,
                       const std::string &a_yTitle)>;
XySeriesEditor &xySeriesEditorSlot();

// Editor option: new curves hold dates.
constexpr int kXyEditorDatedCurves = 0x40;

// Opens the editor on the curve with the id or, when the id names none, on a
// new empty curve of the list ("Curve" in "no list", else "New Curve").
// 1 on accept, the id then naming the edited curve; 0 on cancel, nothing
// changed.
int xyCreateSeriesEx(const std::string &a_listName, int &a_id, int a_flags,
                     const std::string &a_xTitle, const std::string &a_yTitle);
