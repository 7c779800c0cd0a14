#pragma once

#include "source/display/ui/CDlgLegend.h"

class EGeneralLegend;

// The options of a legend with a bar or rows: its title and the bar's
// height (or the rows' spacing); the contour legend adds the bar's width.
class CDlgGeneralLegend : public CDlgLegend {
    Q_OBJECT
  public:
    static constexpr int kWidthId = 33;
    static constexpr int kItemSpacingId = 17695;

    explicit CDlgGeneralLegend(std::shared_ptr<EGeneralLegend> legend, QWidget *parent = nullptr);

  protected:
    CDlgGeneralLegend(int templateId, std::shared_ptr<EGeneralLegend> legend, QWidget *parent);

    void OnDisplayLegend() override;
    void DoDataExchange(CDataExchange *pDX) override;
    // The title edit's exchange; the contour legend's title follows its record's name.
    virtual void ExchangeTitle(CDataExchange *pDX);
    // "Width:" only for the kinds that have it; "Height:" or "Spacing:" beside it.
    void AddSizeControls(QGridLayout *grid, int row, bool withWidth, const char *spacingCaption);
    EGeneralLegend &GeneralLegend() const { return *m_general; }

  private:
    EGeneralLegend *m_general;
};

// Runs the options of a general legend, such as the soil-group and land-use
// legends of the map options; the dialog writes its choices into the legend.
void dpEditGeneralLegend(const std::shared_ptr<EGeneralLegend> &legend);
