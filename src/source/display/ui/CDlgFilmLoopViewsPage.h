#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"

namespace zyl {
class CEditJUVLFloat;
class CListBoxJUVL;
} // namespace zyl

// The film loop wizard's page of a multiple-views film: the first view's
// orientation and the views the film turns to, each with its frames.
class CDlgFilmLoopViewsPage : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 4389;
    static constexpr int kBearingId = 17663;
    static constexpr int kDipId = 17669;
    static constexpr int kViewListId = 17670;
    static constexpr int kAddViewId = 17671;
    static constexpr int kRemoveId = 17672;
    static constexpr int kShowBearingDipId = 17673;

    explicit CDlgFilmLoopViewsPage(QWidget *parent = nullptr);

    bool OnSetActive() override;
    int OnWizardBack() override;
    bool OnWizardFinish() override;

  protected:
    bool OnInitDialog() override;

  private:
    void OnAddView();
    void OnRemove();

    zyl::CEditJUVLFloat *m_bearing;
    zyl::CEditJUVLFloat *m_dip;
    zyl::CListBoxJUVL *m_views;
};
