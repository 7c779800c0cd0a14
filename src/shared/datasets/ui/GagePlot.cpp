#include "shared/datasets/ui/GagePlot.h"

#include "shared/datasets/FunctionList.h"
#include "shared/datasets/GageInterpolation.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/plot/ui/EPlot.h"
#include "shared/plot/ui/EPlotBar.h"
#include "source/terrain/grid2d/fdGridFrames.h"

#include <QRect>
#include <QWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

std::vector<zyl::EPlot *> gaPlotGage(const gagerec &gage) {
    std::vector<zyl::EPlot *> plots;
    if (!fdCurrentGrid)
        return plots;
    for (functionrec *dataset = fdCurrentGrid->scalarlist.GetHead(); dataset;
         dataset = dataset->next) {
        if (!dataset->IsTransient())
            continue;
        std::vector<double> times, values;
        gaiGet2DGridGageSeries(gage, dataset, times, values);
        auto *plot = new zyl::EPlot(304, "Gage Plot", QRect(200, 120, 500, 400), 0);
        auto *series = new QLineSeries;
        for (std::size_t k = 0; k < times.size(); ++k)
            series->append(times[k], values[k]);
        const std::string name = dataset->GetNameStd();
        series->setName(QString::fromStdString(name));
        QChart *chart = plot->ChartControl()->chart();
        chart->addSeries(series);
        chart->createDefaultAxes();
        plot->SetMainTitle("Gage Plot");
        plot->SetXAxisLabel("Time");
        plot->SetYAxisLabel(name);
        zyl::plAddRightMenuItems(*plot, -1);
        plot->Refresh();
        plot->PlotWindow()->show();
        plots.push_back(plot);
    }
    return plots;
}
