#include "shared/timeseries/XySeriesEditor.h"

XySeriesEditor &xySeriesEditorSlot() {
    static XySeriesEditor editor;
    return editor;
}

bool xyCreateSeriesEx(const std::string &, int &a_id, int a_flags, const std::string &a_xTitle,
                      const std::string &a_yTitle) {
    const XySeriesEditor &editor = xySeriesEditorSlot();
    if (!editor)
        return false;
    const CTimeSeriesDatabase::Curve *existing = tsDatabase().GetCurve(a_id);
    CTimeSeriesDatabase::Curve curve = existing ? *existing : CTimeSeriesDatabase::Curve();
    if (!editor(curve, a_flags, a_xTitle, a_yTitle))
        return false;
    if (existing)
        tsDatabase().SetCurve(a_id, curve);
    else
        a_id = tsDatabase().AddCurve(curve);
    return true;
}
