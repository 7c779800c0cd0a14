#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "Shared1/mfc/grid/GridTypes.h"
#include "zylng/geometry/Pt.h"

#include <string>
#include <vector>

class functionrec;

namespace zyl {

class CSpreadSheetJUVL;

// The values of a dataset's active time step, one row per value beside the
// point, vertex or grid position it belongs to. OK rebuilds the dataset
// with the edited values; the rebuilt dataset is then this dialog's.
class CDlgFnEditDataSet : public CDialogJUVL, public CGridNotifyTarget {
  public:
    // Kind 1000 scalar, 2000 vector.
    CDlgFnEditDataSet(functionrec *dataset, int kind, int valueCount, int flagCount, bool editable,
                      QWidget *parent = nullptr);

    functionrec *GetDataSet() const { return m_dataset; }
    long OnGridNotify(int ctrlId, int code, int row, int col, CGridItem *item) override;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    bool ReadActiveStep();
    void LayOutRows();
    // The columns that show values; empty for an owner without a layout.
    std::vector<int> ValueColumns() const;

    functionrec *m_dataset;
    bool m_vectors;
    int m_ownerKind;
    int m_valueCount;
    int m_flagCount;
    bool m_editable;
    bool m_read = false;
    std::vector<Pt3d> m_vectorsRead;
    std::vector<float> m_edited;
    std::vector<float> m_editedX;
    std::vector<float> m_editedY;
    std::string m_oldText;
    CSpreadSheetJUVL *m_sheet = nullptr;
};

} // namespace zyl
