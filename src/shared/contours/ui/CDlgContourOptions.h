#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "Shared1/mfc/grid/GridTypes.h"
#include "shared/contours/cnContourOptions.h"

#include <string>

struct cnContourValueTable;
namespace zyl {
class CSpreadSheetJUVL;
class CSliderCtrlJUVL;
} // namespace zyl

// Edits a copy of a contour options record: the method, the values (by
// number, by interval or a table of the user's), their colours, lines, data
// range, fill limits and transparency, and opens the bolding, label, legend,
// value-population and colour-ramp dialogs. The rules of the value table
// live in cnContourValueTable.h; this shows and takes values.
class CDlgContourOptions : public zyl::CDialogJUVL, public zyl::CGridNotifyTarget {
    Q_OBJECT
  public:
    static constexpr int kMethodId = 1948;
    static constexpr int kColorTypeId = 1953;
    static constexpr int kColorRampId = 1798;
    static constexpr int kLineLabelId = 1057;
    static constexpr int kLineColorId = 1799;
    static constexpr int kThicknessId = 24;
    static constexpr int kDataMinId = 18487;
    static constexpr int kDataMaxId = 17731;
    static constexpr int kStepMinId = 18488;
    static constexpr int kStepMaxId = 17732;
    static constexpr int kSpecifyRangeId = 36;
    static constexpr int kRangeMinLabelId = 1058;
    static constexpr int kRangeMaxLabelId = 1059;
    static constexpr int kRangeMinId = 15;
    static constexpr int kRangeMaxId = 16;
    static constexpr int kFillBelowId = 1999;
    static constexpr int kFillAboveId = 2000;
    static constexpr int kIntervalTypeId = 1952;
    static constexpr int kCountId = 34;
    static constexpr int kCountSpinId = 1060;
    static constexpr int kIntervalId = 35;
    static constexpr int kPopulateValuesId = 1801;
    static constexpr int kPopulateColorsId = 1802;
    static constexpr int kTableId = 1009;
    static constexpr int kFillContinuousId = 12;
    static constexpr int kTransparencyId = 1858;
    static constexpr int kTransparencySliderId = 2402;
    static constexpr int kLegendId = 1800;
    static constexpr int kBoldOptionsId = 1803;
    static constexpr int kLabelOptionsId = 2002;

    CDlgContourOptions(const cnContourOptions &options, bool restricted, QWidget *parent = nullptr);
    ~CDlgContourOptions() override;

    const cnContourOptions &Options() const { return m_options; }
    // Deletes the rows selected in the value table (the table's row menu).
    void DeleteSelectedRows();

    long OnGridNotify(int ctrlId, int code, int row, int col, zyl::CGridItem *item) override;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;

  private:
    void BuildControls();
    bool IsFill() const { return m_options.contourmethod != 0; }
    int ComboIndex(int id) const;

    void Refresh();
    void FillTable();
    void ShowTable(const cnContourValueTable &table);
    void FillColorColumn();
    void ApplyCellStates(const cnContourValueTable &table);
    cnContourValueTable ReadGrid() const;
    void ReadBackTable(const cnContourValueTable &table);
    void ReadColors();

    void ApplyMethodStates();
    // Runs the colour ramp dialog on the record's ramp and base colour; true
    // and the base colour kept on OK.
    bool EditColorRamp(bool lines);
    void ShowIntervalControls();
    void OnMethodChange();
    void OnIntervalChange();
    void OnColorTypeChange();
    void OnCountChange();
    void OnSpecifyRange();
    void OnRangeBoxLeft(bool minimum);
    void OnTransparencyLeft();
    void OnRowMenu();
    void OnColorRamp();
    void OnPopulateColors();
    void OnPopulateValues();
    void OnBoldOptions();
    void OnLabelOptions();
    void OnLegend();

    cnContourOptions m_options;
    std::string m_name;
    std::string m_title;
    bool m_restricted;
    bool m_populating = false;
    bool m_initialised = false;
    zyl::CSpreadSheetJUVL *m_table = nullptr;
    zyl::CSliderCtrlJUVL *m_slider = nullptr;
    QWidget *m_transparencyLabel = nullptr;
};

// Runs the dialog on a copy of the record and, on OK, copies the edited
// record back; restricted is the mode of index maps, whose values the user
// may not choose. Answers OK or Cancel.
int cnEditContourOptions(cnContourOptions &options, bool restricted);
