#pragma once

#include "Shared1/mfc/grid/GridCtrl.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace yvd_test {

// A window holding one grid that records the grid's notifications, answers
// display requests with "r<row>c<col>" and refuses the edits the test asks.
class GridTestWindow : public QWidget, public zyl::CGridNotifyTarget {
  public:
    struct Record {
        int code, row, col;
        std::string text;
    };

    // The window takes the grid over; none makes a plain grid.
    explicit GridTestWindow(zyl::CGridCtrl *shown = nullptr) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        grid = shown ? shown : new zyl::CGridCtrl;
        grid->setFrameStyle(0);
        layout->addWidget(grid);
        resize(400, 300);
        show();
        QApplication::setActiveWindow(this);
        (void)QTest::qWaitForWindowExposed(this);
    }

    long OnGridNotify(int, int code, int row, int col, zyl::CGridItem *item) override {
        records.push_back({code, row, col, item ? item->text : std::string()});
        if (code == zyl::gridnotify::DisplayRequest && item)
            item->text = "r" + std::to_string(row) + "c" + std::to_string(col);
        if (code == zyl::gridnotify::CacheHint && item)
            hints.push_back(item->range);
        return refuse && refuse(code, row, col) ? -1 : 0;
    }

    // The codes recorded, in order.
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const Record &record : records)
            codes.push_back(record.code);
        return codes;
    }

    zyl::CGridCtrl *grid = nullptr;
    std::vector<Record> records;
    std::vector<zyl::CCellRange> hints;
    std::function<bool(int code, int row, int col)> refuse;
};

} // namespace yvd_test
