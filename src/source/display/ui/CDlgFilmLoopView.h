#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

// "Add View": the orientation of the next view of a multiple-views film and
// the frames spent turning to it.
class CDlgFilmLoopView : public zyl::CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 4388;
    static constexpr int kBearingId = 17674;
    static constexpr int kDipId = 17675;
    static constexpr int kStepsId = 17663;

    explicit CDlgFilmLoopView(QWidget *parent = nullptr);

    double bearing = 0;
    double dip = 0;
    int steps = 10;

  protected:
    void DoDataExchange(CDataExchange *pDX) override;
};
