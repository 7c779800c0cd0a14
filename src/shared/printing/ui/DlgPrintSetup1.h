#pragma once

#include "shared/printing/ui/PrintSettings.h"
#include "shared/printing/ui/PrintSetupPage.h"

namespace zyl {
class CEditJUVLFloat;
class CSpinButtonCtrlJUVL;
} // namespace zyl

namespace zyl::zyl_printing {

// The margins page: the four margins and the aspect ratio; Cancel puts back
// the settings as they were when the sheet was built, for every page.
class CDlgPrintSetup1 : public CPrintSetupPage {
    Q_OBJECT
  public:
    CDlgPrintSetup1(zyl::opengl::GlBits *picture, const PrintSettings &settingsAtStart);

    bool OnSetActive() override;
    void OnCancel() override;

  protected:
    bool OnInitDialog() override;

  private:
    void MarginChanged(double &margin, int editId);
    void ApplyMarginChange();
    void UpdateMarginLimits();
    void AspectRatioClicked();
    void ShowMargins();

    PrintSettings m_settingsAtStart;
    zyl::CEditJUVLFloat *m_edits[4] = {};
    zyl::CSpinButtonCtrlJUVL *m_spins[4] = {};
};

} // namespace zyl::zyl_printing
