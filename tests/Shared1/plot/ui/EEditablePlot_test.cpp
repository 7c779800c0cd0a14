#include "Shared1/plot/ui/EEditablePlot.h"

#include "Shared1/plot/ui/EEditablePlotHost.h"
#include "support/PlotCharts.h"

#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace {

using yvd_test::AddPlotSeries;
using yvd_test::DragPlotMouse;

struct HostCall {
    std::string what;
    int series;
    std::optional<QPointF> position;
    // What the plot showed the host when telling it.
    int currentPoint;
    bool moved;
};

// A dialog that shows the plot in a canvas and records what the plot tells it.
class FakeProfileDialog : public QWidget, public plot::EEditablePlotHost {
  public:
    FakeProfileDialog() : canvas(new QWidget(this)) {
        (new QVBoxLayout(this))->addWidget(canvas);
        resize(400, 300);
    }
    void OnPlotPointMoved(int series, const QPointF *newPosition) override {
        calls.push_back({"moved", series,
                         newPosition ? std::optional<QPointF>(*newPosition) : std::nullopt,
                         plot->CurrentPoint(), plot->Moved()});
    }
    void OnPlotPointSelected(int series) override {
        calls.push_back({"selected", series, std::nullopt, plot->CurrentPoint(), plot->Moved()});
    }
    QWidget *canvas;
    const plot::EEditablePlot *plot = nullptr;
    std::vector<HostCall> calls;
};

// Series 0 is a fixed line, series 1 the editable profile, series 2 a second
// profile that some tests make editable.
class EEditablePlotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plot = std::make_unique<plot::EEditablePlot>(304, "", 70, 22045, dialog.canvas, 1);
        dialog.plot = plot.get();
        view = plot->ChartControl();
        ASSERT_NE(view, nullptr);
        yvd_test::SetPlotAxes(*view->chart(), 0, 4, 0, 10);
        line = AddPlotSeries(*view->chart(), {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
        profile = AddPlotSeries(*view->chart(), {{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}});
        second = AddPlotSeries(*view->chart(), {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}});
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QLineSeries *Series(int series) { return series == 0 ? line : series == 1 ? profile : second; }
    QPoint Pixel(int series, int point) {
        return yvd_test::PlotPixel(*view, Series(series)->at(point), line);
    }
    QPoint Pixel(QPointF value) { return yvd_test::PlotPixel(*view, value, line); }
    void Click(int series, int point, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, keys, Pixel(series, point));
    }
    std::vector<int> Selected() {
        std::vector<int> selected;
        for (int point = 0; point < 5; ++point)
            if (plot->IsPointSelected(point))
                selected.push_back(point);
        return selected;
    }

    FakeProfileDialog dialog;
    std::unique_ptr<plot::EEditablePlot> plot;
    QChartView *view = nullptr;
    QLineSeries *line = nullptr;
    QLineSeries *profile = nullptr;
    QLineSeries *second = nullptr;
};

struct Pick {
    int series;
    int point;
    Qt::KeyboardModifiers keys = Qt::NoModifier;
};

} // namespace

TEST_F(EEditablePlotTest, ClicksSelectPointsOfTheCurrentSeriesOnly) {
    struct Case {
        const char *name;
        std::vector<Pick> picks;
        std::vector<int> selected;
        int currentPoint;
    };
    const std::vector<Case> cases{
        {"first pick on the editable series", {{1, 3}}, {3}, 3},
        {"a plain pick replaces", {{1, 3}, {1, 1}}, {1}, 1},
        {"Shift adds", {{1, 3}, {1, 1, Qt::ShiftModifier}}, {1, 3}, 1},
        {"Ctrl adds", {{1, 3}, {1, 4, Qt::ControlModifier}}, {3, 4}, 4},
        {"a point picked twice stays", {{1, 3}, {1, 3, Qt::ShiftModifier}}, {3}, 3},
        {"the fixed line clears", {{1, 3}, {1, 1, Qt::ShiftModifier}, {0, 2}}, {}, -1},
        {"Shift does not keep across the fixed line", {{1, 3}, {0, 2, Qt::ShiftModifier}}, {}, -1},
        {"the current series stays after the fixed line",
         {{1, 3}, {0, 2}, {1, 2, Qt::ShiftModifier}},
         {2},
         2},
        {"the fixed line before any pick", {{0, 2}}, {}, -1},
        {"a pick beside every point clears", {{1, 3}, {-1, -1}}, {}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        plot->SelectPoint(-1, -1);
        for (const Pick &pick : c.picks) {
            if (pick.series < 0)
                QTest::mouseClick(view->viewport(), Qt::LeftButton, pick.keys, Pixel({0.5, 9.5}));
            else
                Click(pick.series, pick.point, pick.keys);
        }
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(plot->CurrentPoint(), c.currentPoint);
    }
}

TEST_F(EEditablePlotTest, APickOnAnotherEditableSeriesMakesItCurrent) {
    plot->AddEditableSeries(2);
    plot->AddEditableSeries(2);
    Click(1, 3);
    Click(2, 1, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_EQ(plot->CurrentPoint(), 1);
    // Shift now adds on series 2 and a pick on series 1 switches back.
    Click(2, 4, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 4}));
    Click(1, 0, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), std::vector<int>{0});
}

TEST_F(EEditablePlotTest, DialogsSelectRowsWithoutTheMouse) {
    // The state of Shift and Ctrl comes from the keyboard, as when the user
    // picks rows of the dialog's list.
    QTest::keyRelease(&dialog, Qt::Key_Shift, Qt::NoModifier);
    plot->SelectPoint(1, 2);
    plot->SelectPoint(1, 4);
    EXPECT_EQ(Selected(), std::vector<int>{4});
    QTest::keyPress(&dialog, Qt::Key_Shift, Qt::ShiftModifier);
    plot->SelectPoint(1, 0);
    QTest::keyRelease(&dialog, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 4}));
    EXPECT_EQ(plot->CurrentPoint(), 0);
    plot->SelectPoint(-1, -1);
    EXPECT_EQ(Selected(), std::vector<int>{});
    EXPECT_EQ(plot->CurrentPoint(), -1);
    EXPECT_TRUE(dialog.calls.empty());
}

TEST_F(EEditablePlotTest, DraggingAProfilePointMovesItVerticallyAndTellsTheDialog) {
    DragPlotMouse(*view, {Pixel(1, 2), Pixel({2.5, 8}), Pixel({3, 9})});
    EXPECT_NEAR(profile->at(2).x(), 2.0, 1e-12);
    EXPECT_NEAR(profile->at(2).y(), 9.0, 0.05);
    EXPECT_TRUE(plot->Moved());
    EXPECT_EQ(Selected(), std::vector<int>{2});

    ASSERT_EQ(dialog.calls.size(), 6u);
    const std::vector<std::pair<std::string, int>> expected{
        {"selected", 1}, {"moved", 0}, {"moved", 1}, {"moved", 0}, {"moved", 1}, {"selected", 1}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dialog.calls[i].what, expected[i].first);
        EXPECT_EQ(dialog.calls[i].series, expected[i].second);
        EXPECT_EQ(dialog.calls[i].currentPoint, 2);
        EXPECT_EQ(dialog.calls[i].position.has_value(), i == 2 || i == 4);
    }
    EXPECT_FALSE(dialog.calls[0].moved);
    EXPECT_TRUE(dialog.calls[2].moved);
    EXPECT_NEAR(dialog.calls[2].position->y(), 8.0, 0.05);
    EXPECT_NEAR(dialog.calls[4].position->x(), 3.0, 0.05);
    EXPECT_NEAR(dialog.calls[4].position->y(), 9.0, 0.05);
}

TEST_F(EEditablePlotTest, DraggingAFixedPointChangesNothingButTheSelection) {
    Click(1, 3);
    dialog.calls.clear();
    DragPlotMouse(*view, {Pixel(0, 2), Pixel({2, 4})});
    EXPECT_EQ(line->at(2), QPointF(2, 1));
    EXPECT_EQ(profile->at(3), QPointF(3, 8));
    EXPECT_FALSE(plot->Moved());
    EXPECT_EQ(Selected(), std::vector<int>{});
    EXPECT_EQ(plot->CurrentPoint(), -1);

    // Nothing is told at the release.
    ASSERT_EQ(dialog.calls.size(), 3u);
    EXPECT_EQ(dialog.calls[0].what, "selected");
    EXPECT_EQ(dialog.calls[0].series, 0);
    EXPECT_EQ(dialog.calls[1].series, 0);
    EXPECT_EQ(dialog.calls[2].what, "moved");
    EXPECT_EQ(dialog.calls[2].series, 1);
    EXPECT_FALSE(dialog.calls[1].position || dialog.calls[2].position);
}

TEST_F(EEditablePlotTest, ShowSelectionMarksTheSelectedPointsInRed) {
    const auto isRedAround = [this](QPoint pixel) {
        const QImage image = view->grab().toImage();
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (image.pixelColor(pixel + QPoint(dx, dy)) == QColor(255, 0, 0))
                    return true;
        return false;
    };
    Click(1, 1);
    Click(1, 3, Qt::ShiftModifier);
    EXPECT_FALSE(isRedAround(Pixel(1, 3)));
    plot->ShowSelection();
    QList<int> marked = profile->selectedPoints();
    std::sort(marked.begin(), marked.end());
    EXPECT_EQ(marked, (QList<int>{1, 3}));
    EXPECT_TRUE(isRedAround(Pixel(1, 3)));
    EXPECT_FALSE(isRedAround(Pixel(1, 2)));

    Click(1, 2);
    plot->ShowSelection();
    EXPECT_EQ(profile->selectedPoints(), QList<int>{2});

    Click(0, 2);
    plot->ShowSelection();
    for (QLineSeries *series : {line, profile, second})
        EXPECT_TRUE(series->selectedPoints().isEmpty());
    EXPECT_FALSE(isRedAround(Pixel(1, 2)));
}

TEST(EEditablePlot, WorksWithoutAHostAmongItsWindows) {
    QWidget canvas;
    canvas.resize(400, 300);
    plot::EEditablePlot plot(304, "", 70, 22045, &canvas, 0);
    QChartView *view = plot.ChartControl();
    ASSERT_NE(view, nullptr);
    yvd_test::SetPlotAxes(*view->chart(), 0, 4, 0, 10);
    QLineSeries *series = AddPlotSeries(*view->chart(), {{1, 2}, {3, 4}});
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    DragPlotMouse(*view, {yvd_test::PlotPixel(*view, {1, 2}, series),
                          yvd_test::PlotPixel(*view, {2, 6}, series)});
    EXPECT_NEAR(series->at(0).y(), 6.0, 0.05);
    EXPECT_EQ(series->at(0).x(), 1.0);
    EXPECT_TRUE(plot.Moved());
}
