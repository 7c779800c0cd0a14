#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "platform/mfc/CString.h"

#include <functional>
#include <string>

class FunctionList;
class QTreeWidgetItem;
class dscalclist;
class functionrec;
namespace zyl {
class EDataSet;
class ETreeItem;
class CTreeCtrlJUVL;
} // namespace zyl

namespace zyl {

// Computes a new dataset of one object from an expression over the
// object's scalar datasets, which it offers in a tree.
class CDlgDataCalculator : public CDialogJUVL {
  public:
    CDlgDataCalculator(ETreeItem *root, FunctionList *list, int valueCount, int activityCount,
                       QWidget *parent = nullptr);

    // The calculator engine that "Compute" calls (dsComputeDataSet).
    using ComputeFunction = std::function<void(
        std::string &error, EDataSet **result, const CString &expression, const CString &resultName,
        dscalclist &list, int valueCount, int activityCount)>;
    static ComputeFunction &ComputeSlot();

    functionrec *GetCurrentDataSet() const { return m_current; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    void BuildTree();
    void AddTreeChildren(ETreeItem *item, QTreeWidgetItem *node);
    void OnTreeSelection(QTreeWidgetItem *node);
    void FillTimeSteps();
    std::string TermOf(functionrec *dataset);
    void InsertIntoExpression(const std::string &text, int offset, int length);
    void InsertTermOf(QTreeWidgetItem *node);
    void OnDataSetInfo();
    void OnCompute();

    ETreeItem *m_root;
    FunctionList *m_list;
    int m_valueCount;
    int m_activityCount;
    functionrec *m_current = nullptr;
    int m_stepIndex = 0;
    // The expression box's selection, kept while the focus is elsewhere.
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    CTreeCtrlJUVL *m_tree = nullptr;
};

} // namespace zyl

// Runs the data calculator; true when it was closed with Done.
bool fnRunDataCalculator(zyl::ETreeItem *root, FunctionList *list, int valueCount,
                         int activityCount);
