#include "shared/datasets/ui/GagePlot.h"

#include "shared/plot/ui/EPlot.h"

#include "../../../support/GageGrid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <gtest/gtest.h>

namespace {

class GagePlotTest : public yvd_test::GageOnGrid {
  protected:
    static std::vector<float> NodeNumbersTimes(float factor) {
        std::vector<float> values;
        for (int node = 1; node <= 9; ++node)
            values.push_back(factor * node);
        return values;
    }
};

} // namespace

TEST_F(GagePlotTest, OneWindowPerTransientDatasetShowsTheGagesSeries) {
    gaGages().settings.interpolationMethod = 1;
    Dataset({{0, NodeNumbersTimes(1), {}}, {60, NodeNumbersTimes(10), {}}});
    Dataset({{0, NodeNumbersTimes(2), {}}})->SetName("steady");

    gagerec gage;
    gage.location = Pt3d(0.25, 1.75, 0);
    const std::vector<zyl::EPlot *> plots = gaPlotGage(gage);
    ASSERT_EQ(plots.size(), 1u);

    QPointer<QWidget> window = plots[0]->PlotWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Gage Plot");
    EXPECT_EQ(window->geometry(), QRect(200, 120, 500, 400));
    EXPECT_TRUE(window->isVisible());

    QChart *chart = plots[0]->ChartControl()->chart();
    EXPECT_EQ(chart->title(), "Gage Plot");
    ASSERT_EQ(chart->series().size(), 1);
    const auto *series = qobject_cast<QLineSeries *>(chart->series().first());
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->name(), "depth");
    ASSERT_EQ(series->count(), 2);
    EXPECT_EQ(series->at(0), QPointF(0, 1));
    EXPECT_EQ(series->at(1), QPointF(60, 10));
    EXPECT_EQ(chart->axes(Qt::Horizontal).first()->titleText(), "Time");
    EXPECT_EQ(chart->axes(Qt::Vertical).first()->titleText(), "depth");

    // Closing the window takes the plot with it.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST(EPlotWindow, DeletingThePlotClosesItsWindow) {
    auto *plot = new zyl::EPlot(304, "Gage Plot", QRect(0, 0, 300, 200), 0);
    QPointer<QWidget> window = plot->PlotWindow();
    ASSERT_TRUE(window);
    delete plot;
    EXPECT_FALSE(window);
}
