#pragma once
// A modal dialog that shows one attribute table in a spreadsheet and writes
// every edit into the table at once. Grid row 0 holds the column titles, row
// 1 is the "All" row, whose edits go to every visible data row, and table
// row r is grid row r + 2; grid column c is table column c. The caller takes
// the edited table back with GetTable after the dialog has closed; dialogs
// of other modules customise it through the virtual operations.
#include "Shared1/mfc/controls/DialogJUVL.h"
#include "Shared1/mfc/grid/GridTypes.h"
#include "shared/atttable/AttTableSheet.h"

#include <string>
#include <vector>

namespace zyl {

class CGridCellFltXYCrv;
class CSpreadSheetJUVL;

class CDlgTable : public CDialogJUVL, public CGridNotifyTarget {
    Q_OBJECT
  public:
    static constexpr int IDD_TABLE = 4500;
    static constexpr int IDC_TABLE_GRID = 1783;
    static constexpr GridColour ALL_ROW_COLOUR = GridRgb(255, 255, 160);

    // Works on a copy of the source table (none: no table). The limits are
    // the dialog's smallest and largest size in pixels when it fits itself
    // to the grid; template -1 is the dialog's own.
    CDlgTable(const EAttTable *a_source, int a_templateId, int a_minWidth, int a_maxWidth,
              int a_minHeight, int a_maxHeight, QWidget *a_parent = nullptr);
    ~CDlgTable() override;

    EAttTable GetTable() const { return m_sheet.GetTable(); }
    // Works on the table in place from now on; the grid is not refilled.
    void AttachTable(EAttTable *a_table) { m_sheet.AttachTable(a_table); }
    // Attaches the table and rebuilds the grid from it.
    void SetTable(EAttTable *a_table);
    // A non-empty title becomes the caption when the dialog opens.
    void SetTitle(const std::string &a_title) { m_title = a_title; }
    CSpreadSheetJUVL *GetGrid() const { return m_grid; }

    void FillSpreadsheet();
    void FillRows();
    void HideColumn(int a_column);
    void EnableCell(int a_row, int a_column, bool a_enable);

    long OnGridNotify(int a_ctrlId, int a_code, int a_row, int a_column,
                      CGridItem *a_item) override;

  protected:
    bool OnInitDialog() override;
    // Curves that "All" edits replaced are deleted only now: after Cancel
    // the caller's table still refers to them.
    void OnOK() override;

    virtual void RefreshCellStyles();
    virtual void ApplyCellStates() {}
    virtual void OnHeaderRowSet() {}
    virtual void AutoSizeColumns();
    virtual void FitToGrid();
    virtual std::string GetColumnTitle(int a_column);
    virtual void GetColumnOptions(std::vector<std::string> &a_options, int a_column);
    virtual void UpdateAllRow();
    // Grid columns before the first table column.
    virtual int GetLeadingColumnCount() const { return 0; }
    virtual int GridRowToTableRow(int a_gridRow) const;
    virtual int GridColToTableCol(int a_gridColumn) const;
    virtual int TableRowToGridRow(int a_tableRow) const;
    virtual int TableColToGridCol(int a_tableColumn) const;
    // Opens the XY series editor on the curve (a new one for -1); true when
    // the user accepted, the id then naming the edited curve.
    virtual bool EditSeries(int &a_id, int a_column, int a_row);
    // A button cell of a column without curves, or a function cell's
    // dataset choice (option 2 or 3); 0 for a button.
    virtual void OnCellButton(int /*a_column*/, int /*a_row*/, int /*a_rowsAbove*/,
                              int /*a_option*/) {}
    virtual void OnEndEdit(int a_row, int a_column);
    virtual void OnCellClick(int a_row, int a_column);
    virtual void OnAfterEdit(int /*a_row*/, int /*a_column*/) {}

    void EditNumberCell(int a_row, int a_column);
    // A function cell's constant, or in the "All" row its choice for every row.
    void EditFunctionCell(int a_row, int a_column);
    // A function cell's button: a curve for choice 1 (a constant switches to
    // it), OnCellButton for a dataset choice.
    void PressFunctionCell(int a_row, int a_column);
    // A pattern cell's colour and pattern into its column and the next.
    void ApplyPatternCell(int a_row, int a_column);
    void SetSeriesCellFromText(int a_row, int a_column, const std::string &a_text);
    void EditSeriesCell(int a_row, int a_column);
    void UpdateAllCell(int a_column);
    void FillGridRow(int a_tableRow);
    void ShowPatternCell(int a_tableRow, int a_column);
    void ShowFunctionCell(int a_tableRow, int a_column);
    CGridCellFltXYCrv *FunctionCell(int a_row, int a_column) const;

    EAttTableSheet m_sheet;

  private:
    // Table rows whose grid rows are visible and whose cells in the column
    // lack every one of the state bits.
    std::vector<int> AllRowTargets(int a_column, unsigned a_blockingStates) const;
    // The table rows a click writes: the "All" row's targets that are not
    // disabled, or the clicked row.
    std::vector<int> ClickedRows(int a_row, int a_column) const;
    void WriteClickedInt(int a_row, int a_column, int a_value);
    // A curve for the series column, edited from the clicked cell and handed
    // out to every row an "All" click reaches.
    void PickSeries(int a_row, int a_column, int a_seriesColumn);
    const std::vector<std::string> &Options(int a_column) const;
    // The name rules of plain text cells; answers the text left.
    std::string CheckName(int a_row, int a_column, std::string a_text);

    CSpreadSheetJUVL *m_grid;
    int m_minWidth;
    int m_maxWidth;
    int m_minHeight;
    int m_maxHeight;
    std::string m_title;
    std::vector<std::vector<std::string>> m_options;
};

} // namespace zyl
