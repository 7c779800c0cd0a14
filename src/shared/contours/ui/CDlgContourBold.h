#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

// Which contour lines are drawn bold: every n-th from a starting number.
// The caller copies the record's bolding in and, on OK, back.
class CDlgContourBold : public zyl::CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int kBoldId = 17392;
    static constexpr int kStartId = 1062;
    static constexpr int kEveryId = 17663;
    static constexpr int kEverySuffixId = 17398;
    static constexpr int kStartSuffixId = 17640;

    explicit CDlgContourBold(QWidget *parent = nullptr);

    bool m_bold = false;
    int m_start = 1;
    int m_every = 1;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    void UpdateBoxes();
    void UpdateSuffixes();
};
