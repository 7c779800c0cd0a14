#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "Shared1/mfc/grid/GridTypes.h"
#include "source/display/EDispOptsMap.h"
#include "source/display/dpMapOptionsTables.h"

namespace zyl {
class CButtonJUVL;
class CComboBoxJUVL;
class CSpreadSheetJUVL;
class CToggleBoxJUVL;
} // namespace zyl

// The "Map" page: how the feature objects of coverages are drawn. The
// coverage type chosen picks the table of rows shown; every table edits the
// page's one copy of the map record, so edits under one type show under
// another. OK makes the copy and the two legend switches the program's.
class CDlgDispOptsMap : public zyl::CPropertyPageJUVL, public zyl::CGridNotifyTarget {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 308;
    static constexpr int kCoverageTypeId = 2880;
    static constexpr int kTableId = 2237;
    static constexpr int kTextId = 26;
    static constexpr int kLinesId = 21;
    static constexpr int kRectanglesId = 2140;
    static constexpr int kOvalsId = 2141;
    static constexpr int kSoilLegendId = 1699;
    static constexpr int kSoilLegendOptionsId = 2029;
    static constexpr int kLandUseLegendId = 2027;
    static constexpr int kLandUseLegendOptionsId = 2025;
    static constexpr int kTransparencyId = 1258;
    // The table's columns: 1 the label, 2 the switch, 3 the value.
    static constexpr int kLabelColumn = 1;
    static constexpr int kSwitchColumn = 2;
    static constexpr int kValueColumn = 3;

    explicit CDlgDispOptsMap(QWidget *parent = nullptr);

    void OnOK() override;
    long OnGridNotify(int ctrlId, int code, int row, int col, zyl::CGridItem *item) override;

    const EDispOptsMap &Record() const { return m_record; }
    // Builds the table of the selected coverage type from the record.
    void FillTable();
    // Takes a changed cell of the shown table into the record.
    void OnCellChanged(int row, int col);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    const std::vector<MapOptionsRow> &ShownRows() const;
    void FillRow(int index, const MapOptionsRow &row);
    void FillValueCell(int index, const EDispAtt &attribute);
    MapAttributeValue ReadValueCell(int index) const;
    void OpenRowDialog(MapCellAction action);
    void EnableLegendOptions();

    EDispOptsMap m_record;
    zyl::CComboBoxJUVL *m_coverageTypes;
    zyl::CSpreadSheetJUVL *m_table;
    zyl::CToggleBoxJUVL *m_soilLegend;
    zyl::CToggleBoxJUVL *m_landUseLegend;
    zyl::CButtonJUVL *m_soilLegendOptions;
    zyl::CButtonJUVL *m_landUseLegendOptions;
};
