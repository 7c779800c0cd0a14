#include "shared/plot/xySeries.h"

#include <map>

namespace {

struct XySeriesStore {
    std::map<int, std::vector<std::pair<double, double>>> series;
    int nextId = 1;
};

XySeriesStore &TheXySeriesStore() {
    static XySeriesStore store;
    return store;
}

} // namespace

int xyAddSeries(const std::vector<std::pair<double, double>> &a_points) {
    XySeriesStore &store = TheXySeriesStore();
    const int id = store.nextId++;
    store.series[id] = a_points;
    return id;
}

void xyGetSeriesPoints(int a_series, std::vector<double> &a_values) {
    a_values.clear();
    const auto &all = TheXySeriesStore().series;
    const auto found = all.find(a_series);
    if (found == all.end())
        return;
    for (const auto &point : found->second)
        a_values.push_back(point.second);
}

void xyClearSeries() { TheXySeriesStore().series.clear(); }
