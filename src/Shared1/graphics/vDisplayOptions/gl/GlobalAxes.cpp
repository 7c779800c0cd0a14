#include "Shared1/graphics/vDisplayOptions/gl/GlobalAxes.h"

#include "Shared1/graphics/gl/ZylRenderers.h"
#include "vtkext/gl/VdrDrawerAxes.h"
#include "vtkext/gl/VdtPipe.h"

#include <vtkCamera.h>
#include <vtkCubeAxesActor.h>
#include <vtkProperty.h>
#include <vtkTextProperty.h>

namespace zyl {

namespace {

constexpr const char *kAxesPipeIdentity = "9d52abb1-8e63-4aee-8074-894fb65ba57b";

void SetAxisColour(vtkCubeAxesActor &actor, int axis, std::int32_t colour) {
    const double red = (colour & 0xFF) / 255.0;
    const double green = ((colour >> 8) & 0xFF) / 255.0;
    const double blue = ((colour >> 16) & 0xFF) / 255.0;
    actor.GetTitleTextProperty(axis)->SetColor(red, green, blue);
    actor.GetLabelTextProperty(axis)->SetColor(red, green, blue);
    vtkProperty *line = axis == 0   ? actor.GetXAxesLinesProperty()
                        : axis == 1 ? actor.GetYAxesLinesProperty()
                                    : actor.GetZAxesLinesProperty();
    line->SetColor(red, green, blue);
}

void ApplyAxisToActor(vtkCubeAxesActor &actor, int axis, const VdoAxesValuesAxis &values) {
    const int labels = values.GetShowLabels() ? 1 : 0;
    const int ticks = values.GetShowTicks() ? 1 : 0;
    const int minorTicks = values.GetShowMinorTicks() ? 1 : 0;
    const char *title = values.GetTitle().c_str();
    switch (axis) {
    case 0:
        actor.SetXAxisLabelVisibility(labels);
        actor.SetXTitle(title);
        actor.SetXAxisTickVisibility(ticks);
        actor.SetXAxisMinorTickVisibility(minorTicks);
        actor.SetDrawXGridlines(0);
        break;
    case 1:
        actor.SetYAxisLabelVisibility(labels);
        actor.SetYTitle(title);
        actor.SetYAxisTickVisibility(ticks);
        actor.SetYAxisMinorTickVisibility(minorTicks);
        actor.SetDrawYGridlines(0);
        break;
    default:
        actor.SetZAxisLabelVisibility(labels);
        actor.SetZTitle(title);
        actor.SetZAxisTickVisibility(ticks);
        actor.SetZAxisMinorTickVisibility(minorTicks);
        actor.SetDrawZGridlines(0);
        break;
    }
    SetAxisColour(actor, axis, values.GetColor());
}

// The grid actor draws only grid lines.
void ApplyAxisToGrid(vtkCubeAxesActor &grid, int axis, const VdoAxesValuesAxis &values) {
    const int lines = values.GetShowGridLines() ? 1 : 0;
    switch (axis) {
    case 0:
        grid.XAxisVisibilityOff();
        grid.SetXAxisLabelVisibility(0);
        grid.SetXAxisTickVisibility(0);
        grid.SetXAxisMinorTickVisibility(0);
        grid.SetDrawXGridlines(lines);
        break;
    case 1:
        grid.YAxisVisibilityOff();
        grid.SetYAxisLabelVisibility(0);
        grid.SetYAxisTickVisibility(0);
        grid.SetYAxisMinorTickVisibility(0);
        grid.SetDrawYGridlines(lines);
        break;
    default:
        grid.ZAxisVisibilityOff();
        grid.SetZAxisLabelVisibility(0);
        grid.SetZAxisTickVisibility(0);
        grid.SetZAxisMinorTickVisibility(0);
        grid.SetDrawZGridlines(lines);
        break;
    }
}

std::shared_ptr<GlobalAxes> &GlobalAxesHolder() {
    static std::shared_ptr<GlobalAxes> holder;
    return holder;
}

} // namespace

GlobalAxes::GlobalAxes() : m_values(std::make_shared<VdoAxesValues>()) {}

std::shared_ptr<GlobalAxes> GlobalAxes::Instance() {
    std::shared_ptr<GlobalAxes> &holder = GlobalAxesHolder();
    if (!holder)
        holder.reset(new GlobalAxes);
    holder->EnsureDrawers();
    return holder;
}

void GlobalAxes::SetAxesValues(const VdoAxesValues &values) {
    m_values->SetEnable(values.GetEnable());
    m_values->SetFlyMode(values.GetFlyMode());
    m_values->SetTickLocation(values.GetTickLocation());
    m_values->SetGridLineLocation(values.GetGridLineLocation());
    m_values->Axes() = values.Axes();
    Apply();
}

std::shared_ptr<VdoAxesValues> GlobalAxes::GetAxesValues() {
    return std::make_shared<VdoAxesValues>(*m_values);
}

void GlobalAxes::EnsureDrawers() {
    if (m_axesDrawer)
        return;
    m_axesDrawer = std::make_shared<VdrDrawerAxes>(
        MakeVdtPipe(nullptr, kAxesPipeIdentity, "Axes", graphics::vtk::AxesLayerRenderer()));
    m_gridDrawer = std::make_shared<VdrDrawerAxes>(
        MakeVdtPipe(nullptr, kAxesPipeIdentity, "Axes3", graphics::vtk::Axes3LayerRenderer()));
    Apply();
}

void GlobalAxes::Apply() {
    if (!m_axesDrawer || !m_gridDrawer)
        return;
    m_axesDrawer->SetVisible(m_values->GetEnable());
    m_gridDrawer->SetVisible(m_values->GetEnable());
    vtkCubeAxesActor &axes = *m_axesDrawer->GetCubeAxesActor();
    vtkCubeAxesActor &grid = *m_gridDrawer->GetCubeAxesActor();
    axes.SetFlyMode(m_values->GetFlyMode());
    grid.SetFlyMode(m_values->GetFlyMode());
    axes.SetTickLocation(m_values->GetTickLocation());
    grid.SetGridLineLocation(m_values->GetGridLineLocation());
    // Fewer than three axes stop at the first missing one.
    for (int axis = 0; axis < 3; ++axis)
        ApplyAxisToActor(axes, axis, m_values->Axes().at(axis));
    m_axesDrawer->Update();
    for (int axis = 0; axis < 3; ++axis)
        ApplyAxisToGrid(grid, axis, m_values->Axes().at(axis));
    if (vtkCamera *camera = grid.GetCamera())
        camera->SetParallelProjection(1);
    m_gridDrawer->Update();
}

} // namespace zyl
