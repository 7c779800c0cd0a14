// Filling a spreadsheet of 1,000,000 rows by 8 columns with number texts and
// scrolling it from top to bottom a page at a time, each page rendered at
// 1280 x 1024, against a plain table view over a model of the same strings.
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "support/BenchSize.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <string>
#include <vector>

namespace {

constexpr int SHEET_COLUMNS = 8;
constexpr int SHEET_WIDTH = 1280;
constexpr int SHEET_HEIGHT = 1024;

int SheetRows() { return int(yvd_bench::BenchSize(1000000)); }

QApplication &App() {
    static int argc = 1;
    static char name[] = "bench_Spreadsheet";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The text of a cell: a number as a table of values holds them.
std::string CellText(int row, int col) { return std::to_string(row * 0.25 + col * 1000.5); }

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Renders page after page, each Page Down, until the bar stops moving.
template <class Widget> int ScrollAndRender(Widget &widget, QScrollBar *bar) {
    QImage page(SHEET_WIDTH, SHEET_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    int pages = 0;
    for (;;) {
        widget.render(&page);
        ++pages;
        const int before = bar->value();
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        if (bar->value() == before)
            break;
    }
    return pages;
}

void Yvd(benchmark::State &state) {
    App();
    const int rows = SheetRows();
    std::size_t held = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        auto sheet = std::make_unique<zyl::CSpreadSheetJUVL>();
        sheet->resize(SHEET_WIDTH, SHEET_HEIGHT);
        sheet->SetColumnCount(SHEET_COLUMNS);
        sheet->SetRowCount(rows + 1);
        sheet->SetFixedRowCount(1);
        for (int row = 1; row <= rows; ++row)
            for (int col = 0; col < SHEET_COLUMNS; ++col)
                sheet->SetItemText(row, col, CellText(row, col));
        held = HeapInUse() - before;
        benchmark::DoNotOptimize(ScrollAndRender(*sheet, sheet->verticalScrollBar()));
    }
    state.counters["held_MB"] = double(held) / (1 << 20);
}

// The peer's model: the strings, row by row.
class StringTableModel : public QAbstractTableModel {
  public:
    explicit StringTableModel(int rows)
        : m_rows(rows), m_texts(std::size_t(rows) * SHEET_COLUMNS) {}
    void Set(int row, int col, const QString &text) {
        m_texts[std::size_t(row) * SHEET_COLUMNS + col] = text;
    }
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent) const override {
        return parent.isValid() ? 0 : SHEET_COLUMNS;
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return m_texts[std::size_t(index.row()) * SHEET_COLUMNS + index.column()];
    }

  private:
    int m_rows;
    std::vector<QString> m_texts;
};

void Peer(benchmark::State &state) {
    App();
    const int rows = SheetRows();
    std::size_t held = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        auto model = std::make_unique<StringTableModel>(rows);
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < SHEET_COLUMNS; ++col)
                model->Set(row, col, QString::fromStdString(CellText(row + 1, col)));
        QTableView view;
        view.resize(SHEET_WIDTH, SHEET_HEIGHT);
        // Rows as tall as the spreadsheet's, so both render as many pages.
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(zyl::CGridDefaultCell().GetHeight());
        view.verticalHeader()->hide();
        view.setModel(model.get());
        held = HeapInUse() - before;
        benchmark::DoNotOptimize(ScrollAndRender(view, view.verticalScrollBar()));
    }
    state.counters["held_MB"] = double(held) / (1 << 20);
}

} // namespace

BENCHMARK(Yvd)->Name("Spreadsheet/yvd")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Peer)->Name("Spreadsheet/peer")->Unit(benchmark::kMillisecond)->Iterations(1);
