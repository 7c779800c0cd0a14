#include "shared/plot/ui/EPlot.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "support/PlotCharts.h"

#include <QTest>
#include <QtCharts/QLegend>
#include <gtest/gtest.h>
#include <memory>

namespace {

using yvd_test::AddPlotSeries;
using yvd_test::DragPlotMouse;
using yvd_test::PlotPixel;

struct DragCall {
    int series;
    int point;
    QPointF anchor;
    QPointF position;
};

// Records the drag hooks and answers them as set.
class RecordingPlot : public zyl::EPlot {
  public:
    using EPlot::EPlot;
    bool startDrag = true;
    bool answer = true;
    bool moveX = false;
    bool moveY = false;
    std::vector<DragCall> starts, drags, ends;

  protected:
    void OnDragStart(int series, int point, const QPointF &anchor, bool &drag,
                     bool &trace) override {
        starts.push_back({series, point, anchor, {}});
        drag = startDrag;
        trace = false;
    }
    bool OnDragPoint(int series, int point, const QPointF &anchor, const QPointF &position, bool &x,
                     bool &y) override {
        drags.push_back({series, point, anchor, position});
        x = moveX;
        y = moveY;
        return answer;
    }
    void OnDragEnd(int series, int point, const QPointF &anchor, const QPointF &position) override {
        ends.push_back({series, point, anchor, position});
    }
};

// A plot in a shown host, with axes from 0 to 4 (x) and 0 to 10 (y) and two
// series.
class EPlotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host.resize(400, 300);
        plot = std::make_unique<RecordingPlot>(304, "", 70, 22045, &host);
        view = plot->ChartControl();
        ASSERT_NE(view, nullptr);
        yvd_test::SetPlotAxes(*view->chart(), 0, 4, 0, 10);
        flat = AddPlotSeries(*view->chart(), {{0, 1}, {1, 1}, {2, 1}, {3, 1}});
        rising = AddPlotSeries(*view->chart(), {{0, 2}, {1, 4}, {2, 6}});
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    QPoint Pixel(QPointF value) { return PlotPixel(*view, value, flat); }

    QWidget host;
    std::unique_ptr<RecordingPlot> plot;
    QChartView *view = nullptr;
    QLineSeries *flat = nullptr;
    QLineSeries *rising = nullptr;
};

void ExpectNear(QPointF actual, QPointF expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 0.05);
    EXPECT_NEAR(actual.y(), expected.y(), 0.05);
}

} // namespace

TEST(EPlot, ChartIsMadeInTheHostWithItsIdAndDefaults) {
    QWidget host;
    zyl::EPlot plot(304, "Profile", 70, 22045, &host);
    QChartView *view = plot.ChartControl();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), &host);
    EXPECT_EQ(zyl::mfc::GetDlgItem(&host, 70), view);
    EXPECT_EQ(view->chart()->title(), "");
    EXPECT_FALSE(view->chart()->legend()->isVisible());
    EXPECT_TRUE(plot.InitializeProperties());
}

TEST(EPlot, WithoutHostThePlotHasNoChartAndReadsNothing) {
    zyl::EPlot plot(304, "", 70, 22045, nullptr);
    EXPECT_EQ(plot.ChartControl(), nullptr);
    EXPECT_FALSE(plot.InitializeProperties());
    std::vector<std::vector<double>> x{{7}}, y{{8}};
    plot.GetSeriesData(x, y);
    EXPECT_EQ(x, (std::vector<std::vector<double>>{{7}}));
    EXPECT_EQ(y, (std::vector<std::vector<double>>{{8}}));
}

TEST_F(EPlotTest, SeriesDataArePaddedToTheLongestSeries) {
    std::vector<std::vector<double>> x, y;
    plot->GetSeriesData(x, y);
    EXPECT_EQ(x, (std::vector<std::vector<double>>{{0, 1, 2, 3}, {0, 1, 2, 0}}));
    EXPECT_EQ(y, (std::vector<std::vector<double>>{{1, 1, 1, 1}, {2, 4, 6, 0}}));
}

TEST_F(EPlotTest, SeriesDataOfAChartWithoutPointsLeaveTheOutputsAlone) {
    flat->clear();
    rising->clear();
    std::vector<std::vector<double>> x{{5}}, y{{6}};
    plot->GetSeriesData(x, y);
    EXPECT_EQ(x, (std::vector<std::vector<double>>{{5}}));
    EXPECT_EQ(y, (std::vector<std::vector<double>>{{6}}));
}

TEST_F(EPlotTest, PressNamesThePointUnderTheMouseOrNone) {
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, Pixel({1, 4}));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, Pixel({1, 4}));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, Pixel({3, 8}));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, Pixel({3, 8}));
    ASSERT_EQ(plot->starts.size(), 2u);
    EXPECT_EQ(plot->starts[0].series, 1);
    EXPECT_EQ(plot->starts[0].point, 1);
    ExpectNear(plot->starts[0].anchor, {1, 4});
    EXPECT_EQ(plot->starts[1].series, -1);
    EXPECT_EQ(plot->starts[1].point, -1);
    ExpectNear(plot->starts[1].anchor, {3, 8});
}

TEST_F(EPlotTest, AcceptedMovesWriteTheCoordinatesThePlotChose) {
    struct Case {
        bool answer, moveX, moveY;
        QPointF expected;
    };
    for (const Case &c : {Case{false, true, true, {2, 1}}, Case{true, false, false, {2, 1}},
                          Case{true, false, true, {2, 7}}, Case{true, true, false, {3, 1}},
                          Case{true, true, true, {3, 7}}}) {
        SCOPED_TRACE(testing::Message() << c.answer << c.moveX << c.moveY);
        flat->replace(2, {2, 1});
        plot->answer = c.answer;
        plot->moveX = c.moveX;
        plot->moveY = c.moveY;
        plot->drags.clear();
        DragPlotMouse(*view, {Pixel({2, 1}), Pixel({2.5, 4}), Pixel({3, 7})});
        ExpectNear(flat->at(2), c.expected);
        ASSERT_EQ(plot->drags.size(), 2u);
        EXPECT_EQ(plot->drags[1].series, 0);
        EXPECT_EQ(plot->drags[1].point, 2);
        ExpectNear(plot->drags[1].position, {3, 7});
    }
    EXPECT_EQ(rising->at(2), QPointF(2, 6));
}

TEST_F(EPlotTest, ReleaseEndsTheDragWithItsLastPosition) {
    DragPlotMouse(*view, {Pixel({1, 1}), Pixel({1, 3})});
    ASSERT_EQ(plot->ends.size(), 1u);
    EXPECT_EQ(plot->ends[0].series, 0);
    EXPECT_EQ(plot->ends[0].point, 1);
    ExpectNear(plot->ends[0].anchor, {1, 1});
    ExpectNear(plot->ends[0].position, {1, 3});
    // Moves after the release belong to no drag.
    QTest::mouseMove(view->viewport(), Pixel({1, 5}));
    EXPECT_EQ(plot->drags.size(), 1u);
}

TEST_F(EPlotTest, APlotThatDeclinesTheDragHearsNoMoveNorRelease) {
    plot->startDrag = false;
    DragPlotMouse(*view, {Pixel({1, 1}), Pixel({1, 3})});
    EXPECT_EQ(plot->starts.size(), 1u);
    EXPECT_TRUE(plot->drags.empty());
    EXPECT_TRUE(plot->ends.empty());
    EXPECT_EQ(flat->at(1), QPointF(1, 1));
}

TEST_F(EPlotTest, DragsStopFiveAxisSpansBeyondTheAxes) {
    plot->moveX = true;
    plot->moveY = true;
    DragPlotMouse(*view, {Pixel({1, 1}), QPoint(100000, -100000)});
    EXPECT_EQ(flat->at(1), QPointF(24, 60));
    DragPlotMouse(*view, {Pixel({24, 60}), QPoint(-100000, 100000)});
    EXPECT_EQ(flat->at(1), QPointF(-20, -50));
}

TEST_F(EPlotTest, TheChartOutlivesItsPlotAndIgnoresTheMouseThen) {
    plot.reset();
    DragPlotMouse(*view, {Pixel({1, 1}), Pixel({1, 3})});
    EXPECT_EQ(flat->at(1), QPointF(1, 1));
}

TEST(EPlot, APlotWhoseHostIsGoneHasNoChart) {
    auto host = std::make_unique<QWidget>();
    zyl::EPlot plot(304, "", 70, 22045, host.get());
    host.reset();
    EXPECT_EQ(plot.ChartControl(), nullptr);
    EXPECT_FALSE(plot.InitializeProperties());
}
