#include "shared/xyseries/xySeries.h"

#include "shared/xyseries/TimeSeriesDatabase.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kXyMatchTolerance = 0.0001;

CTimeSeriesDatabase &xyDatabase() { return *CTimeSeriesDatabase::Instance(); }

CTimeSeriesCurve *xyFind(int a_id) { return xyDatabase().FindCurve(a_id); }

// The relative difference, or the absolute one for a value near 0.
bool xyCloseEnough(double a_value, double a_expected) {
    double difference = a_value - a_expected;
    if (std::fabs(a_expected) >= kXyMatchTolerance)
        difference /= a_expected;
    return std::fabs(difference) < kXyMatchTolerance;
}

// Every point of `a_points` lies on `a_curve`, inside its x range.
bool xyPointsLieOn(const CTimeSeriesCurve &a_points, const CTimeSeriesCurve &a_curve) {
    for (int i = 0; i < a_points.NumPoints(); ++i) {
        bool outside = false;
        const double value = a_curve.GetYAtX(a_points.GetX(i), &outside);
        if (outside || !xyCloseEnough(value, a_points.GetY(i)))
            return false;
    }
    return true;
}

bool xySinglePointsMatch(const CTimeSeriesCurve &a_existing, double a_x, double a_y) {
    if (a_existing.NumPoints() != 1)
        return false;
    const double dx = a_existing.GetX(0) - a_x;
    const double dy = a_existing.GetY(0) - a_y;
    if (std::fabs(a_x) < kXyMatchTolerance || std::fabs(a_y) < kXyMatchTolerance)
        return std::fabs(dx) < kXyMatchTolerance && std::fabs(dy) < kXyMatchTolerance;
    return std::fabs(dx / a_x) < kXyMatchTolerance && std::fabs(dy / a_y) < kXyMatchTolerance;
}

bool xyCurvesMatch(const CTimeSeriesCurve &a_existing, const CTimeSeriesCurve &a_new,
                   int a_matchOptions) {
    if ((a_matchOptions & 1) && a_existing.name != a_new.name)
        return false;
    if (a_new.NumPoints() == 1)
        return xySinglePointsMatch(a_existing, a_new.GetX(0), a_new.GetY(0));
    if ((a_matchOptions & 2) && a_existing.NumPoints() != a_new.NumPoints())
        return false;
    if (a_existing.NumPoints() == 0)
        return true;
    return xyPointsLieOn(a_new, a_existing) && xyPointsLieOn(a_existing, a_new);
}

} // namespace

int xyAddSeries(const std::string &a_listName, const double *a_x, const double *a_y, int a_count,
                const std::string &a_name, CTimeSeriesDatabase *a_database) {
    CTimeSeriesDatabase &database = a_database ? *a_database : xyDatabase();
    CTimeSeriesCurve &curve = database.AddCurve(a_listName, a_count, a_x, a_y);
    curve.name = a_name;
    return curve.id;
}

int xyStoreSeries(const std::string &a_listName, const double *a_x, const double *a_y, int a_count,
                  const std::string &a_name, int a_matchOptions, bool *a_isNew,
                  CTimeSeriesDatabase *a_database) {
    if (a_count <= 0 || !a_x || !a_y)
        return -1;
    CTimeSeriesDatabase &database = a_database ? *a_database : xyDatabase();
    std::vector<int> candidates;
    database.GetCrvsInList(a_listName, candidates);
    CTimeSeriesCurve &added = database.AddCurve(a_listName, a_count, a_x, a_y);
    added.name = a_name;
    for (const int id : candidates) {
        const CTimeSeriesCurve *existing = database.FindCurve(id);
        if (existing && xyCurvesMatch(*existing, added, a_matchOptions)) {
            // The id of the added curve stays used: ids are never handed out twice.
            database.DeleteCurve(&added);
            if (a_isNew)
                *a_isNew = false;
            return id;
        }
    }
    if (a_isNew)
        *a_isNew = true;
    return added.id;
}

int xyCopyCurve(int a_id) {
    const CTimeSeriesCurve *curve = xyFind(a_id);
    if (!curve)
        return -1;
    CTimeSeriesCurve &copy = xyDatabase().AddCurve(
        curve->listName, curve->NumPoints(), curve->XValues().data(), curve->YValues().data());
    copy.name = curve->name;
    copy.dateTime = curve->dateTime;
    copy.options = curve->options;
    return copy.id;
}

int xyCopySeriesToList(const std::string &a_listName, int a_id, bool a_reuse) {
    const CTimeSeriesCurve *curve = xyFind(a_id);
    if (!curve)
        return -1;
    const std::vector<double> &x = curve->XValues();
    const std::vector<double> &y = curve->YValues();
    const std::string name = curve->name;
    if (a_reuse)
        return xyStoreSeries(a_listName, x.data(), y.data(), static_cast<int>(x.size()), name, 3);
    return xyAddSeries(a_listName, x.data(), y.data(), static_cast<int>(x.size()), name);
}

void xyDeleteCurve(int &a_id) {
    xyDatabase().DeleteCurve(xyFind(a_id));
    a_id = -1;
}

void xyDeleteCurvesInList(const std::string &a_listName) {
    std::vector<int> ids;
    xyDatabase().GetCrvsInList(a_listName, ids);
    for (int id : ids)
        xyDeleteCurve(id);
}

void xyDeleteAllCurves() { xyDatabase().DeleteAll(); }

bool xyCurveExists(int a_id) { return xyFind(a_id) != nullptr; }

int xyGetMaxCrvID() { return xyDatabase().LastId(); }

int xyNumPoints(int a_id) {
    const CTimeSeriesCurve *curve = xyFind(a_id);
    return curve ? curve->NumPoints() : 0;
}

double xyGetX(int a_id, int a_index) {
    const CTimeSeriesCurve *curve = xyFind(a_id);
    return curve ? curve->GetX(a_index) : 0.0;
}

double xyGetY(int a_id, int a_index) {
    const CTimeSeriesCurve *curve = xyFind(a_id);
    return curve ? curve->GetY(a_index) : 0.0;
}

void xySetX(int a_id, int a_index, double a_value) {
    if (CTimeSeriesCurve *curve = xyFind(a_id))
        curve->SetX(a_index, a_value);
}

void xySetY(int a_id, int a_index, double a_value) {
    if (CTimeSeriesCurve *curve = xyFind(a_id))
        curve->SetY(a_index, a_value);
}

void xyGetXVals(int a_id, std::vector<double> &a_values) {
    a_values.clear();
    if (const CTimeSeriesCurve *curve = xyFind(a_id))
        curve->GetXVals(a_values);
}

void xyGetYVals(int a_id, std::vector<double> &a_values) {
    a_values.clear();
    if (const CTimeSeriesCurve *curve = xyFind(a_id))
        curve->GetYVals(a_values);
}

double xyGetYAtX(int a_id, double a_x, bool *a_outOfRange) {
    if (const CTimeSeriesCurve *curve = xyFind(a_id))
        return curve->GetYAtX(a_x, a_outOfRange);
    if (a_outOfRange)
        *a_outOfRange = true;
    return 0.0;
}

void xyInsertValues(int a_id, double a_x, double a_y) {
    if (CTimeSeriesCurve *curve = xyFind(a_id))
        curve->InsertValues(a_x, a_y);
}

void xyReplaceValues(int a_id, int a_count, const double *a_x, const double *a_y) {
    if (CTimeSeriesCurve *curve = xyFind(a_id))
        curve->ReplaceValues(a_count, a_x, a_y);
}

void xyReplaceValues(int a_id, const std::vector<double> &a_x, const std::vector<double> &a_y) {
    // Both vectors must hold the x vector's count.
    const int count = static_cast<int>(std::min(a_x.size(), a_y.size()));
    xyReplaceValues(a_id, count, a_x.data(), a_y.data());
}

std::string xyCurveName(int a_id) {
    const CTimeSeriesCurve *curve = xyFind(a_id);
    return curve ? curve->name : std::string();
}

void xyGetCurveName(int a_id, std::string &a_name) { a_name = xyCurveName(a_id); }

void xySetSeriesName(int a_id, const std::string &a_name) {
    if (CTimeSeriesCurve *curve = xyFind(a_id))
        curve->name = a_name;
}

void xySetSeriesList(int a_id, const std::string &a_listName) {
    if (CTimeSeriesCurve *curve = xyFind(a_id))
        curve->listName = a_listName;
}

void xySetSeriesFlag(int a_id, bool a_dateTime) {
    if (CTimeSeriesCurve *curve = xyFind(a_id))
        curve->dateTime = a_dateTime;
}

bool xyGetSeriesFlag(int a_id) {
    const CTimeSeriesCurve *curve = xyFind(a_id);
    return curve && curve->dateTime;
}

int xyGetSeriesOptions(int a_id) {
    const CTimeSeriesCurve *curve = xyFind(a_id);
    return curve ? curve->options : -1;
}

void xySetSeriesOption(int a_id, int a_bits, bool a_on) {
    if (CTimeSeriesCurve *curve = xyFind(a_id))
        curve->options = a_on ? curve->options | a_bits : curve->options & ~a_bits;
}

void xyGetAllCrvs(std::vector<int> &a_ids) { xyDatabase().GetAllCrvs(a_ids); }

void xyGetCrvsInList(const std::string &a_listName, std::vector<int> &a_ids) {
    xyDatabase().GetCrvsInList(a_listName, a_ids);
}

int xyGetFirstCrvInList(const std::string &a_listName) {
    std::vector<int> ids;
    xyGetCrvsInList(a_listName, ids);
    return ids.empty() ? -1 : ids.front();
}

int xyGetPosInList(int a_id, const std::string &a_listName) {
    std::vector<int> ids;
    xyGetCrvsInList(a_listName, ids);
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == a_id)
            return static_cast<int>(i) + 1;
    return -1;
}

int xyGetCrvFromFileID(int a_fileId) {
    std::vector<int> ids;
    xyGetCrvsFromFileID(a_fileId, ids);
    return ids.empty() ? -1 : ids.front();
}

void xyGetCrvsFromFileID(int a_fileId, std::vector<int> &a_ids) {
    a_ids.clear();
    for (const auto &curve : xyDatabase().Curves())
        if (curve->fileId == a_fileId)
            a_ids.push_back(curve->id);
}

void xySetReuseOnRead(bool a_reuse) { xyDatabase().reuseOnRead = a_reuse; }
