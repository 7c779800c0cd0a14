#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "source/display/EDispOpts2DGrid.h"

namespace zyl {
class CButtonJUVL;
class CRadioButtonJUVL;
class CToggleBoxJUVL;
} // namespace zyl

// The "2D Grid" page: how 2-D grids are drawn. The page edits its own copy
// of the options; OK makes it the program's, with the cell style.
class CDlgDispOpts2DGrid : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    static constexpr int kSmoothedId = 1817;
    static constexpr int kBlockedId = 1818;
    static constexpr int kContoursId = 1120;
    static constexpr int kOptionsId = 1121;
    static constexpr int kZScaleId = 1196;
    static constexpr int kZScaleLabelId = 1194;
    static constexpr int kAllOffId = 55;
    static constexpr int kAllOnId = 56;

    explicit CDlgDispOpts2DGrid(QWidget *parent = nullptr);

    void OnOK() override;
    const EDispOpts2DGrid &Record() const { return m_record; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    void SetAllCheckBoxes(bool checked);
    void EnableOptionsButton();
    void OnOptions();

    EDispOpts2DGrid m_record;
    zyl::CRadioButtonJUVL *m_smoothed;
    zyl::CRadioButtonJUVL *m_blocked;
    zyl::CToggleBoxJUVL *m_contours;
    zyl::CButtonJUVL *m_options;
};
