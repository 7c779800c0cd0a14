#pragma once
// The process-wide store of XY series that model records refer to by id.
// Curves keep the order they were added in; ids are never handed out twice
// until the store is emptied.
#include "shared/xyseries/TimeSeriesCurve.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class CTimeSeriesDatabase {
  public:
    // The process-wide database; the first call adopts the one passed, if any.
    static std::shared_ptr<CTimeSeriesDatabase>
    Instance(std::shared_ptr<CTimeSeriesDatabase> a_adopt = nullptr);

    // Appended at the end of the list with the next id.
    CTimeSeriesCurve &AddCurve(const std::string &a_listName, int a_count, const double *a_x,
                               const double *a_y);
    // Null when no curve has the id.
    CTimeSeriesCurve *FindCurve(int a_id);
    const CTimeSeriesCurve *FindCurve(int a_id) const;
    // Nothing happens for a curve not in this database.
    void DeleteCurve(const CTimeSeriesCurve *a_curve);
    // Empties the list; ids start again at 1.
    void DeleteAll();
    // The ids in list order.
    void GetAllCrvs(std::vector<int> &a_ids) const;
    void GetCrvsInList(const std::string &a_listName, std::vector<int> &a_ids) const;
    // Ascending by name ignoring case; equal names keep their order.
    void SortByName();
    // Becomes a deep copy of the other, ids included.
    void Assign(const CTimeSeriesDatabase &a_other);

    int CurveCount() const { return static_cast<int>(m_curves.size()); }
    int LastId() const { return m_lastId; }
    const std::vector<std::unique_ptr<CTimeSeriesCurve>> &Curves() const { return m_curves; }

    // Series read from files reuse an equal curve of their list instead of
    // adding a duplicate.
    bool reuseOnRead = false;

    // The text form (XY series files and blocks embedded in other files).
    // Reads the series lines from the file's position into the list.
    bool ReadXYSeries(std::FILE *a_file, const std::string &a_listName, bool a_progress,
                      bool a_stopAfterOne, std::vector<int> *a_ids);
    // a_which: 1 the curve with the id, 2 the marked curves, 3 all curves.
    bool WriteXYSeries(std::FILE *a_file, int a_which, int a_id) const;

  private:
    std::vector<std::unique_ptr<CTimeSeriesCurve>> m_curves;
    int m_lastId = 0;
};
