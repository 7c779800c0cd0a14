#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

#include <string>
#include <vector>

class QListWidget;
struct tinrecord;

namespace zyl {

// The Merge TINs choices, kept for the life of the program.
struct MergeTinsChoices {
    bool mergeAll = true;
    bool keepTriangulation = false;
    bool deleteOld = false;
};
MergeTinsChoices &tnMergeTinsChoices();

// TIN > Merge: builds the dialog and runs it.
void tnRunMergeDialog();
// Hands the TINs, in order, to the merge of the chosen mode.
void tnMergeFromDialog(const std::vector<tinrecord *> &tins, bool mergeAll, bool keepTriangulation,
                       bool deleteOld, const std::string &name);

// "Merge TINs": the TINs to merge and their order, the name of the result,
// whether the old TINs go, and the way of merging.
class CDlgMergeTins : public CDialogJUVL {
    Q_OBJECT
  public:
    enum {
        IDD = 3373,
        IDC_AVAILABLE = 1004,
        IDC_TO_MERGE = 1005,
        IDC_ADD = 1007,
        IDC_REMOVE = 1008,
        IDC_ADD_ALL = 1009,
        IDC_REMOVE_ALL = 1010,
        IDC_DELETE_OLD = 1011,
        IDC_MOVE_UP = 1012,
        IDC_MOVE_DOWN = 1013,
        IDC_RETRIANGULATE = 1014,
        IDC_KEEP_TRIANGULATION = 1015,
        IDC_NAME = 1017,
        IDC_MERGE_ALL = 1019,
        IDC_DELETE_OVERLAP = 1020,
    };

    explicit CDlgMergeTins(QWidget *parent = nullptr);

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    // Moves the selected row from one list to the end of the other.
    void MoveSelected(std::vector<tinrecord *> &from, std::vector<tinrecord *> &to,
                      QListWidget *fromList, QListWidget *toList);
    void MoveAll(std::vector<tinrecord *> &from, std::vector<tinrecord *> &to);
    // Swaps the selected row to merge with its neighbour `step` rows away.
    void Shift(int step);
    void Refill();
    void UpdateEnabledStates();
    bool Checked(int id) const;

    std::vector<tinrecord *> m_available;
    std::vector<tinrecord *> m_toMerge;
    QListWidget *m_availableList = nullptr;
    QListWidget *m_toMergeList = nullptr;
};

} // namespace zyl
