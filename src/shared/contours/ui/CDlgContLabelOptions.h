#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "shared/contours/cnContourLabelOptions.h"

// The look of contour labels and which levels get automatic labels. The
// caller copies the record to edit into `m_options` and copies it back on
// OK; switching automatic labels on or off drops the labels placed so far.
class CDlgContLabelOptions : public zyl::CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int kLabelEveryId = 12;
    static constexpr int kSpacingId = 4;
    static constexpr int kDigitsId = 36;
    static constexpr int kContourColourId = 43;
    static constexpr int kFontColourId = 44;
    static constexpr int kHorizontalId = 47;
    static constexpr int kParallelId = 48;
    static constexpr int kScientificId = 90;
    static constexpr int kEraseBehindId = 91;
    static constexpr int kEveryId = 112;
    static constexpr int kStartId = 113;
    static constexpr int kEverySuffixId = 212;
    static constexpr int kStartSuffixId = 213;
    static constexpr int kFontButtonId = 17401;
    static constexpr int kPrecisionId = 17402;
    static constexpr int kEraseAllId = 17403;
    static constexpr int kSpacingUnitsId = 17404;

    explicit CDlgContLabelOptions(QWidget *parent = nullptr);

    cnContourLabelOptions m_options;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;

  private:
    void UpdateAutomaticBoxes();
    void UpdatePrecisionBox();
    void UpdateSuffix(int boxId, int suffixId);
    void EraseAllLabels();

    bool m_automaticAtStart = false;
};
