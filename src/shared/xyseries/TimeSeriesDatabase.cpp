#include "shared/xyseries/TimeSeriesDatabase.h"

#include <algorithm>
#include <cctype>

std::shared_ptr<CTimeSeriesDatabase>
CTimeSeriesDatabase::Instance(std::shared_ptr<CTimeSeriesDatabase> a_adopt) {
    static std::shared_ptr<CTimeSeriesDatabase> instance =
        a_adopt ? std::move(a_adopt) : std::make_shared<CTimeSeriesDatabase>();
    return instance;
}

CTimeSeriesCurve &CTimeSeriesDatabase::AddCurve(const std::string &a_listName, int a_count,
                                                const double *a_x, const double *a_y) {
    auto curve = std::make_unique<CTimeSeriesCurve>();
    curve->listName = a_listName;
    curve->ReplaceValues(a_count, a_x, a_y);
    curve->id = ++m_lastId;
    m_curves.push_back(std::move(curve));
    return *m_curves.back();
}

CTimeSeriesCurve *CTimeSeriesDatabase::FindCurve(int a_id) {
    for (const auto &curve : m_curves)
        if (curve->id == a_id)
            return curve.get();
    return nullptr;
}

const CTimeSeriesCurve *CTimeSeriesDatabase::FindCurve(int a_id) const {
    return const_cast<CTimeSeriesDatabase *>(this)->FindCurve(a_id);
}

void CTimeSeriesDatabase::DeleteCurve(const CTimeSeriesCurve *a_curve) {
    std::erase_if(m_curves, [a_curve](const auto &curve) { return curve.get() == a_curve; });
}

void CTimeSeriesDatabase::DeleteAll() {
    m_curves.clear();
    m_lastId = 0;
}

void CTimeSeriesDatabase::GetAllCrvs(std::vector<int> &a_ids) const {
    a_ids.clear();
    for (const auto &curve : m_curves)
        a_ids.push_back(curve->id);
}

void CTimeSeriesDatabase::GetCrvsInList(const std::string &a_listName,
                                        std::vector<int> &a_ids) const {
    a_ids.clear();
    for (const auto &curve : m_curves)
        if (curve->listName == a_listName)
            a_ids.push_back(curve->id);
}

void CTimeSeriesDatabase::SortByName() {
    const auto lessIgnoringCase = [](const auto &a, const auto &b) {
        return std::lexicographical_compare(a->name.begin(), a->name.end(), b->name.begin(),
                                            b->name.end(), [](char x, char y) {
                                                return std::tolower(static_cast<unsigned char>(x)) <
                                                       std::tolower(static_cast<unsigned char>(y));
                                            });
    };
    std::stable_sort(m_curves.begin(), m_curves.end(), lessIgnoringCase);
}

void CTimeSeriesDatabase::Assign(const CTimeSeriesDatabase &a_other) {
    m_curves.clear();
    for (const auto &curve : a_other.m_curves)
        m_curves.push_back(std::make_unique<CTimeSeriesCurve>(*curve));
    // File ids are kept, so curves edited on a copy are still found by them.
    m_lastId = a_other.m_lastId;
}
