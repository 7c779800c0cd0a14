#include "shared/timeseries/TimeSeriesDatabase.h"

int CTimeSeriesDatabase::AddCurve(const Curve &a_curve) {
    m_curves.emplace(m_nextId, a_curve);
    return m_nextId++;
}

const CTimeSeriesDatabase::Curve *CTimeSeriesDatabase::GetCurve(int a_id) const {
    const auto found = m_curves.find(a_id);
    return found == m_curves.end() ? nullptr : &found->second;
}

bool CTimeSeriesDatabase::SetCurve(int a_id, const Curve &a_curve) {
    const auto found = m_curves.find(a_id);
    if (found == m_curves.end())
        return false;
    found->second = a_curve;
    return true;
}

bool CTimeSeriesDatabase::DeleteCurve(int a_id) { return m_curves.erase(a_id) > 0; }

CTimeSeriesDatabase &tsDatabase() {
    static CTimeSeriesDatabase database;
    return database;
}

int tsDuplicateCurve(int a_id) {
    const CTimeSeriesDatabase::Curve *curve = tsDatabase().GetCurve(a_id);
    return curve ? tsDatabase().AddCurve(*curve) : -1;
}

bool tsDeleteCurve(int a_id) { return tsDatabase().DeleteCurve(a_id); }
