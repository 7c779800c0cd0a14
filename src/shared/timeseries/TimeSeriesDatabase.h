#pragma once
// The program's XY series (curves) by id, as tables refer to them (-1: none).
// Held in memory until the plots' curve store arrives.
#include <map>
#include <utility>
#include <vector>

class CTimeSeriesDatabase {
  public:
    using Curve = std::vector<std::pair<double, double>>;

    // The new curve's id.
    int AddCurve(const Curve &a_curve);
    // Null when the id names no curve.
    const Curve *GetCurve(int a_id) const;
    // False when the id names no curve.
    bool SetCurve(int a_id, const Curve &a_curve);
    bool DeleteCurve(int a_id);

  private:
    std::map<int, Curve> m_curves;
    int m_nextId = 1;
};

CTimeSeriesDatabase &tsDatabase();
// A new curve copied from the one with the id; -1 when the id names none.
int tsDuplicateCurve(int a_id);
bool tsDeleteCurve(int a_id);
