#pragma once

#include "shared/printing/ui/PrintSetupPage.h"

namespace zyl {
class CEditJUVLFloat;
}

namespace zyl::zyl_printing {

// The options page: the scale legend, the map scale and the unit of length.
class CDlgPrintSetup3 : public CPrintSetupPage {
    Q_OBJECT
  public:
    explicit CDlgPrintSetup3(zyl::opengl::GlBits *picture);

    bool OnSetActive() override;
    bool OnKillActive() override;
    void OnOK() override;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void ScaleBoxLeft();
    void SetUnits(int units);
    void UpdateOptions();

    bool m_edited = false;
    zyl::CEditJUVLFloat *m_scaleBox;
};

} // namespace zyl::zyl_printing
