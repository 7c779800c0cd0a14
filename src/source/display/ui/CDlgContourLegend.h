#pragma once

#include "source/display/ui/CDlgGeneralLegend.h"

#include <string>

class EContourLegend;

// The options of a contour options record's colour bar. Its opener names
// the kind of data ("Contour") and the record, whose name stands in for a
// title that was never set.
class CDlgContourLegend : public CDlgGeneralLegend {
    Q_OBJECT
  public:
    static constexpr int kEqualHeightsId = 17685;
    static constexpr int kSciNotesId = 90;

    explicit CDlgContourLegend(std::shared_ptr<EContourLegend> legend, QWidget *parent = nullptr);

    void SetKindWord(std::string kind) { m_kind = std::move(kind); }
    void SetRecordName(std::string name) { m_recordName = std::move(name); }

  protected:
    bool OnInitDialog() override;
    void OnDisplayLegend() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void ExchangeTitle(CDataExchange *pDX) override;

  private:
    EContourLegend *m_contour;
    std::string m_kind;
    std::string m_recordName;
};
