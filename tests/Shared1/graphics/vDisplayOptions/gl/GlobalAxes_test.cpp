#include "Shared1/graphics/vDisplayOptions/gl/GlobalAxes.h"

#include "Shared1/graphics/gl/ZylRenderers.h"
#include "vtkext/gl/VdrDrawerAxes.h"
#include "vtkext/gl/VdtPipe.h"

#include <vtkCubeAxesActor.h>
#include <vtkProperty.h>
#include <vtkTextProperty.h>

#include <gtest/gtest.h>

namespace {

TEST(GlobalAxes, OptionsReachTheAxesAndGridActors) {
    const auto axes = zyl::GlobalAxes::Instance();
    EXPECT_EQ(zyl::GlobalAxes::Instance(), axes);
    using zyl::graphics::vtk::Axes3LayerRenderer;
    using zyl::graphics::vtk::AxesLayerRenderer;
    EXPECT_EQ(AxesLayerRenderer()->FindPipe("", "Axes"), axes->AxesDrawer()->Pipe());
    EXPECT_EQ(Axes3LayerRenderer()->FindPipe("", "Axes3"), axes->GridDrawer()->Pipe());
    vtkCubeAxesActor *actor = axes->AxesDrawer()->GetCubeAxesActor();
    vtkCubeAxesActor *grid = axes->GridDrawer()->GetCubeAxesActor();
    EXPECT_EQ(actor->GetVisibility(), 0) << "the defaults are off";

    zyl::VdoAxesValues values;
    values.SetEnable(true);
    values.SetFlyMode(2);
    values.SetTickLocation(0);
    values.SetGridLineLocation(1);
    values.Axes()[0].SetColor(1971210);
    values.Axes()[1].SetTitle("North");
    values.Axes()[2].SetShowLabels(false);
    values.Axes()[2].SetShowGridLines(false);
    axes->SetAxesValues(values);

    EXPECT_EQ(actor->GetVisibility(), 1);
    EXPECT_EQ(grid->GetVisibility(), 1);
    EXPECT_EQ(actor->GetFlyMode(), 2);
    EXPECT_EQ(grid->GetFlyMode(), 2);
    EXPECT_EQ(actor->GetTickLocation(), 0);
    EXPECT_EQ(grid->GetGridLineLocation(), 1);
    double colour[3];
    for (double *read :
         {actor->GetTitleTextProperty(0)->GetColor(), actor->GetLabelTextProperty(0)->GetColor(),
          actor->GetXAxesLinesProperty()->GetColor()}) {
        std::copy(read, read + 3, colour);
        EXPECT_DOUBLE_EQ(colour[0], 10 / 255.0);
        EXPECT_DOUBLE_EQ(colour[1], 20 / 255.0);
        EXPECT_DOUBLE_EQ(colour[2], 30 / 255.0);
    }
    EXPECT_STREQ(actor->GetYTitle(), "North");
    EXPECT_EQ(actor->GetZAxisLabelVisibility(), 0);
    EXPECT_EQ(actor->GetXAxisLabelVisibility(), 1);
    // Grid lines come from the grid actor alone.
    EXPECT_EQ(actor->GetDrawXGridlines(), 0);
    EXPECT_EQ(grid->GetDrawXGridlines(), 1);
    EXPECT_EQ(grid->GetDrawZGridlines(), 0);
    EXPECT_EQ(grid->GetXAxisVisibility(), 0);
    EXPECT_EQ(grid->GetYAxisLabelVisibility(), 0);

    // The values handed out are a copy.
    const auto copy = axes->GetAxesValues();
    EXPECT_EQ(copy->ToString(), values.ToString());
    copy->SetEnable(false);
    EXPECT_TRUE(axes->GetAxesValues()->GetEnable());
}

} // namespace
