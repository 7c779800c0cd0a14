#include "source/display/ui/CDlgDispOptsDrawingGrid.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "shared/mfc/ui/ColorButton.h"
#include "source/display/dpDrawingGrid.h"
#include "source/display/ui/DDX_DispAtt.h"

#include <QGridLayout>
#include <QLabel>

#include <tuple>

CDlgDispOptsDrawingGrid::CDlgDispOptsDrawingGrid(QWidget *parent)
    : CPropertyPageJUVL("Grid Options", parent) {
    auto *layout = new QGridLayout(this);
    layout->addWidget(Control(3, new QLabel("Grid spacing:")), 0, 0);
    layout->addWidget(Control(kSpacingId, new zyl::CEditJUVLFloat), 0, 1);
    layout->addWidget(Control(kSnapId, new zyl::CToggleBoxJUVL("Snap to grid")), 1, 0);
    layout->addWidget(Control(16, new QLabel("Grid color")), 2, 0);
    layout->addWidget(Control(kGridColourId, new zyl::CColorButton), 2, 1);
    // Each switch with its increment below it: label id, edit id, and for
    // the coordinate texts their colour button.
    const std::tuple<int, const char *, int, const char *, int, int> rows[] = {
        {kLinesId, "Display grid lines", 6, "Line spacing grid increment:", kLineIncrementId, 0},
        {kPointsId, "Display grid points", 13, "Point spacing grid increment:", kPointIncrementId,
         0},
        {kXTextsId, "Display X coordinates", 20, "X coordinate step increment:", kXStepId,
         kXColourId},
        {kYTextsId, "Display Y coordinates", 22, "Y coordinate step increment:", kYStepId,
         kYColourId},
        {kAxisId, "Display X-Y Axis", 27, "Line spacing grid increment:", kAxisIncrementId, 0}};
    int row = 3;
    for (const auto &[checkId, checkText, labelId, labelText, editId, colourId] : rows) {
        layout->addWidget(Control(checkId, new zyl::CToggleBoxJUVL(checkText)), row, 0);
        if (colourId)
            layout->addWidget(Control(colourId, new zyl::CColorButton), row, 1);
        ++row;
        layout->addWidget(Control(labelId, new QLabel(labelText)), row, 0);
        layout->addWidget(Control(editId, new zyl::CEditJUVLInt), row++, 1);
    }
    layout->setRowStretch(row, 1);
}

void CDlgDispOptsDrawingGrid::DoDataExchange(CDataExchange *pDX) {
    CPropertyPageJUVL::DoDataExchange(pDX);
    DDX_DispAttFill(pDX, kGridColourId, kSnapId, m_record.m_snap);
    DDX_DispAttFill(pDX, kYColourId, kYTextsId, m_record.m_ygrid);
    DDX_DispAttFill(pDX, kXColourId, kXTextsId, m_record.m_xgrid);
    DDX_CheckBool(pDX, kAxisId, m_record.m_displayaxis);
    DDX_CheckBool(pDX, kPointsId, m_record.m_displaygridpoints);
    DDX_CheckBool(pDX, kLinesId, m_record.m_displaygridlines);
    DDX_FloatEdit(pDX, kSpacingId, m_record.m_gridspacing, 2);
    DDX_IntEdit(pDX, kYStepId, m_record.m_ystep);
    DDX_IntEdit(pDX, kAxisIncrementId, m_record.m_axisspacing);
    DDX_IntEdit(pDX, kXStepId, m_record.m_xstep);
    DDX_IntEdit(pDX, kPointIncrementId, m_record.m_gridpointspacing);
    DDX_IntEdit(pDX, kLineIncrementId, m_record.m_gridlinespacing);
}

void CDlgDispOptsDrawingGrid::OnOK() {
    CPropertyPageJUVL::OnOK();
    m_record.Apply();
    g_displaygrid = m_record.ShowsDrawingGrid();
}
