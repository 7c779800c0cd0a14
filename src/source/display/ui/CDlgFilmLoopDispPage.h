#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"

namespace zyl {
class CBitmapButtonJUVL;
class CStaticJUVL;
} // namespace zyl

// The film loop wizard's last page of a time film: the display and clock
// set-up for the film and the memory its frames take.
class CDlgFilmLoopDispPage : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 295;
    static constexpr int kDisplayOptionsId = 17472;
    static constexpr int kClockOptionsId = 17475;
    static constexpr int kMemoryId = 17481;

    explicit CDlgFilmLoopDispPage(QWidget *parent = nullptr);

    bool OnSetActive() override;
    int OnWizardBack() override;
    bool OnWizardFinish() override;

  private:
    zyl::CBitmapButtonJUVL *m_displayOptions;
    zyl::CStaticJUVL *m_memory;
};
