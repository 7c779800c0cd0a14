#include "shared/xyseries/XySeriesEditor.h"

#include "shared/xyseries/TimeSeriesDatabase.h"

XySeriesEditor &xySeriesEditorSlot() {
    static XySeriesEditor editor;
    return editor;
}

int xyCreateSeriesEx(const std::string &a_listName, int &a_id, int a_flags,
                     const std::string &a_xTitle, const std::string &a_yTitle) {
    const XySeriesEditor &editor = xySeriesEditorSlot();
    if (!editor)
        return 0;
    CTimeSeriesDatabase &database = *CTimeSeriesDatabase::Instance();
    const CTimeSeriesCurve *existing = database.FindCurve(a_id);
    // The editor works on a copy, so a cancel leaves the database as it was.
    CTimeSeriesCurve curve;
    if (existing) {
        curve = *existing;
    } else {
        curve.listName = a_listName;
        if (a_listName != "no list")
            curve.name = "New Curve";
    }
    if (a_flags & kXyEditorDatedCurves)
        curve.dateTime = true;
    if (!editor(curve, a_flags, a_xTitle, a_yTitle))
        return 0;
    CTimeSeriesCurve *target = database.FindCurve(a_id);
    if (!target)
        target = &database.AddCurve(curve.listName, 0, nullptr, nullptr);
    const int id = target->id;
    *target = curve;
    target->id = id;
    a_id = id;
    return 1;
}
