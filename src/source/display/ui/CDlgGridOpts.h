#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

// "Grid Options": the drawing grid's spacing, snapping, colour, lines,
// points, coordinate texts and X-Y axis. OK writes the program-wide values
// directly; Cancel leaves them.
class CDlgGridOpts : public zyl::CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 1428;
    static constexpr int kGridSpacingId = 4;
    static constexpr int kSnapToGridId = 7;
    static constexpr int kGridColourId = 1000;
    static constexpr int kGridLinesId = 11;
    static constexpr int kLineSpacingId = 8;
    static constexpr int kGridPointsId = 12;
    static constexpr int kPointSpacingId = 14;
    static constexpr int kXCoordinatesId = 18;
    static constexpr int kXColourId = 1001;
    static constexpr int kXStepId = 19;
    static constexpr int kYCoordinatesId = 21;
    static constexpr int kYColourId = 1002;
    static constexpr int kYStepId = 23;
    static constexpr int kAxisId = 26;
    static constexpr int kAxisSpacingId = 28;

    explicit CDlgGridOpts(QWidget *parent = nullptr);

  protected:
    void DoDataExchange(CDataExchange *pDX) override;
};

// Runs the dialog; after it closes, OK or Cancel, the current view snaps as
// the settings say and the grid's display flag follows its lines, points
// and axis.
void dpEditGridOptions();
