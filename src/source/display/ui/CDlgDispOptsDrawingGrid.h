#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "source/display/gl/EDispOptsSettings.h"

// The "Grid Options" page: the drawing grid's spacing, lines, points,
// coordinate texts, X-Y axis and snapping. The page edits its own copy of
// the view settings; OK makes the whole copy the program's.
class CDlgDispOptsDrawingGrid : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    static constexpr int kSpacingId = 4;
    static constexpr int kSnapId = 7;
    static constexpr int kGridColourId = 1000;
    static constexpr int kLinesId = 11;
    static constexpr int kLineIncrementId = 8;
    static constexpr int kPointsId = 12;
    static constexpr int kPointIncrementId = 14;
    static constexpr int kXTextsId = 18;
    static constexpr int kXColourId = 1001;
    static constexpr int kXStepId = 19;
    static constexpr int kYTextsId = 21;
    static constexpr int kYColourId = 1002;
    static constexpr int kYStepId = 23;
    static constexpr int kAxisId = 26;
    static constexpr int kAxisIncrementId = 28;

    explicit CDlgDispOptsDrawingGrid(QWidget *parent = nullptr);

    void OnOK() override;
    const EDispOptsSettings &Record() const { return m_record; }

  protected:
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    EDispOptsSettings m_record;
};
