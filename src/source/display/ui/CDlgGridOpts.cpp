#include "source/display/ui/CDlgGridOpts.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/opengl/View.h"
#include "Shared1/opengl/vwSetSnapToGrid.h"
#include "shared/mfc/ui/ColorButton.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDrawingGrid.h"
#include "source/display/ui/DDX_DispAtt.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// A spacing or increment of 0 would make snapping and drawing divide by
// zero, so the boxes start above it.
constexpr double kSmallestGridSpacing = 0.01;
constexpr double kLargestGridSpacing = 1.0e12;
constexpr int kLargestGridIncrement = 1000000;

} // namespace

CDlgGridOpts::CDlgGridOpts(QWidget *parent) : CDialogJUVL(kTemplateId, parent) {
    setWindowTitle("Grid Options");
    auto *layout = new QGridLayout(this);
    int row = 0;
    const auto addEdit = [&](const char *label, int id, zyl::CEditJUVLFloat *edit) {
        layout->addWidget(new QLabel(label), row, 0);
        layout->addWidget(Control(id, edit), row++, 1);
    };
    const auto addIncrement = [&](const char *label, int id) {
        auto *edit = new zyl::CEditJUVLInt;
        edit->SetRange(1, kLargestGridIncrement);
        addEdit(label, id, edit);
    };
    const auto addCheck = [&](const char *text, int id, int colourId = -1) {
        layout->addWidget(Control(id, new zyl::CToggleBoxJUVL(text)), row, 0);
        if (colourId >= 0)
            layout->addWidget(Control(colourId, new zyl::CColorButton), row, 1);
        ++row;
    };
    auto *spacing = new zyl::CEditJUVLFloat;
    spacing->SetRange(kSmallestGridSpacing, kLargestGridSpacing);
    addEdit("Grid spacing:", kGridSpacingId, spacing);
    addCheck("Snap to grid", kSnapToGridId);
    layout->addWidget(new QLabel("Grid color"), row, 0);
    layout->addWidget(Control(kGridColourId, new zyl::CColorButton), row++, 1);
    addCheck("Display grid lines", kGridLinesId);
    addIncrement("Line spacing grid increment:", kLineSpacingId);
    addCheck("Display grid points", kGridPointsId);
    addIncrement("Point spacing grid increment:", kPointSpacingId);
    addCheck("Display X coordinates", kXCoordinatesId, kXColourId);
    addIncrement("X coordinate step increment:", kXStepId);
    addCheck("Display Y coordinates", kYCoordinatesId, kYColourId);
    addIncrement("Y coordinate step increment:", kYStepId);
    addCheck("Display X-Y Axis", kAxisId);
    addIncrement("Line spacing grid increment:", kAxisSpacingId);
    layout->addLayout(MakeButtonRow({zyl::mfc::IDOK, zyl::mfc::IDCANCEL}), row, 0, 1, 2);
}

void CDlgGridOpts::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_FloatEdit(pDX, kGridSpacingId, g_gridspacing, 2);
    DDX_CheckBool(pDX, kSnapToGridId, g_snaptogrid);
    std::uint32_t gridColour = g_gridcolor.ToColorRef();
    zyl::DDX_ColorButton(pDX, kGridColourId, gridColour);
    g_gridcolor.SetColorRef(gridColour);
    DDX_CheckBool(pDX, kGridLinesId, g_displaygridlines);
    DDX_IntEdit(pDX, kLineSpacingId, g_gridlinespacing);
    DDX_CheckBool(pDX, kGridPointsId, g_displaygridpoints);
    DDX_IntEdit(pDX, kPointSpacingId, g_gridpointspacing);
    DDX_DisplayAttribute(pDX, kXColourId, kXCoordinatesId, g_xgridlinetextatt);
    DDX_IntEdit(pDX, kXStepId, g_xgridsteptext);
    DDX_DisplayAttribute(pDX, kYColourId, kYCoordinatesId, g_ygridlinetextatt);
    DDX_IntEdit(pDX, kYStepId, g_ygridsteptext);
    DDX_CheckBool(pDX, kAxisId, g_displaygridaxis);
    DDX_IntEdit(pDX, kAxisSpacingId, g_gridaxisspacing);
}

void dpEditGridOptions() {
    CDlgGridOpts dialog;
    dialog.DoModal();
    if (vwHasCurrentView())
        vwSetSnapToGrid(g_snaptogrid, g_gridspacing);
    g_displaygrid = dpDrawingGridShown(g_displaygridlines, g_displaygridpoints, g_displaygridaxis);
}
