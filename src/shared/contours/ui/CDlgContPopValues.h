#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

// How a table of specified contour values is filled: by a number of
// intervals over a range, by powers of ten over a range, or by quantiles of
// the data. The caller fills the table from the choice.
class CDlgContPopValues : public zyl::CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int kCountId = 17663;
    static constexpr int kMinimumId = 19;
    static constexpr int kMaximumId = 21;
    static constexpr int kIntervalsId = 17726;
    static constexpr int kLogScaleId = 17727;
    static constexpr int kQuartileId = 17728;

    enum Method { NumberOfIntervals = 1, LogScale = 2, Quartile = 3 };

    explicit CDlgContPopValues(QWidget *parent = nullptr);

    int m_count = 10;
    double m_minimum = 0;
    double m_maximum = 0;
    int m_method = NumberOfIntervals;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;

  private:
    void ChooseMethod(int method);
};
