#include "shared/datasets/ui/DlgDataCalculator.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/ListBoxJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/TreeCtrlJUVL.h"
#include "shared/datasets/CalculatorExpressionEditing.h"
#include "shared/datasets/DataCalculatorDatasets.h"
#include "shared/datasets/DataCalculatorFunctionList.h"
#include "shared/datasets/DatasetTimeConversions.h"
#include "shared/datasets/DatasetsFromVectors.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "shared/datasets/ui/DlgFnDataSetInfo.h"
#include "shared/etree/ETreeItem.h"
#include "shared/general/gen_messages.h"
#include "source/Feature/GsshaModelControl.h"
#include "source/terrain/tin/DisplayUnits.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>

namespace zyl {

namespace {

enum DlgDataCalculatorIds {
    IDC_DC_DATASETS = 100,
    IDC_DC_TREE = 2712,
    IDC_DC_ADD = 6,
    IDC_DC_INFO = 32,
    IDC_DC_STEPS_GROUP = 2713,
    IDC_DC_STEPS = 5,
    IDC_DC_ALL_STEPS = 7,
    IDC_DC_EXPRESSION = 28,
    IDC_DC_RESULT = 2336,
    IDC_DC_COMPUTE = 76,
    IDC_DC_INDEX_MAP = 1699,
};

const char *const kDcNewResultName = "new data set";

bool IsCalculatorDataSetKind(int kind) {
    return kind == ETreeItem::TIFUNC || kind == ETreeItem::TIINDEXMAP;
}

// Folders, solutions, index-map and GSSHA model folders, and 2-D grids.
bool IsCalculatorContainerKind(int kind) {
    return kind == ETreeItem::TIFOLDER || kind == ETreeItem::TISOLUTION || kind == 177 ||
           kind == 179 || kind == 180 || kind == 182 || kind == ETreeItem::TI2DGRID;
}

bool HasCalculatorDataSetBelow(const ETreeItem *item) {
    for (const ETreeItem *child = item->GetFirstChild(); child; child = child->GetNextSibling())
        if (IsCalculatorDataSetKind(child->GetKind()) || HasCalculatorDataSetBelow(child))
            return true;
    return false;
}

} // namespace

CDlgDataCalculator::ComputeFunction &CDlgDataCalculator::ComputeSlot() {
    static ComputeFunction engine = [](std::string &error, EDataSet **result,
                                       const CString &expression, const CString &resultName,
                                       dscalclist &list, int valueCount, int activityCount) {
        dsComputeDataSet(error, result, expression, resultName, list, valueCount, activityCount);
    };
    return engine;
}

CDlgDataCalculator::CDlgDataCalculator(ETreeItem *root, FunctionList *list, int valueCount,
                                       int activityCount, QWidget *parent)
    : CDialogJUVL(471, parent), m_root(root), m_list(list), m_valueCount(valueCount),
      m_activityCount(activityCount) {
    setWindowTitle("Data Calculator");
    SetResizable(true);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *datasets = Control(IDC_DC_DATASETS, new QGroupBox("Data sets"));
    auto *datasetsLayout = new QVBoxLayout(datasets);
    m_tree = Control(IDC_DC_TREE, new CTreeCtrlJUVL);
    datasetsLayout->addWidget(m_tree);
    auto *datasetButtons = new QHBoxLayout;
    auto *add = Control(IDC_DC_ADD, new CButtonJUVL("Add to Expression"));
    auto *info = Control(IDC_DC_INFO, new CButtonJUVL("Data Set Info..."));
    datasetButtons->addWidget(add);
    datasetButtons->addWidget(info);
    datasetsLayout->addLayout(datasetButtons);
    top->addWidget(datasets);
    auto *steps = Control(IDC_DC_STEPS_GROUP, new QGroupBox("Time steps"));
    auto *stepsLayout = new QVBoxLayout(steps);
    stepsLayout->addWidget(Control(IDC_DC_STEPS, new CListBoxJUVL));
    auto *allSteps = Control(IDC_DC_ALL_STEPS, new CToggleBoxJUVL("Use all time steps"));
    stepsLayout->addWidget(allSteps);
    top->addWidget(steps);
    layout->addLayout(top);
    auto *expression = new QGridLayout;
    expression->addWidget(new QLabel("Expression:"), 0, 0);
    expression->addWidget(Control(IDC_DC_EXPRESSION, new CEditJUVL), 0, 1, 1, 3);
    expression->addWidget(new QLabel("Result:"), 1, 0);
    expression->addWidget(Control(IDC_DC_RESULT, new CEditJUVL), 1, 1);
    auto *compute = Control(IDC_DC_COMPUTE, new CButtonJUVL("Compute"));
    expression->addWidget(compute, 1, 2);
    auto *indexMap = Control(IDC_DC_INDEX_MAP, new CToggleBoxJUVL("Index map"));
    expression->addWidget(indexMap, 1, 3);
    const std::pair<int, const char *> operators[] = {
        {50, "+"},        {12, "-"},        {13, "*"},           {14, "/"},
        {15, "("},        {16, ")"},        {17, "log(x)"},      {18, "ln(x)"},
        {19, "x^a"},      {20, "abs(x)"},   {21, "sqrt(x)"},     {22, "ave(x,y)"},
        {23, "min(x,y)"}, {24, "max(x,y)"}, {25, "trunc(x,a,b)"}};
    int at = 0;
    for (const auto &[id, caption] : operators) {
        auto *button = Control(id, new CButtonJUVL(caption));
        expression->addWidget(button, 2 + at / 5, at % 5);
        connect(button, &QPushButton::clicked, this, [this, id = id] {
            if (const CalculatorInsertion *insertion = fnCalculatorButtonInsertion(id))
                InsertIntoExpression(insertion->text, insertion->offset, insertion->length);
        });
        ++at;
    }
    layout->addLayout(expression);
    auto *done = AddButton(mfc::IDOK, "Done");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(done);
    buttons->addWidget(AddButton(mfc::ID_HELP_BUTTON, "Help..."));
    layout->addLayout(buttons);

    connect(m_tree, &CTreeCtrlJUVL::SelectionNotified, this,
            [this](QTreeWidgetItem *node) { OnTreeSelection(node); });
    connect(m_tree, &CTreeCtrlJUVL::LeafDoubleClicked, this,
            [this](QTreeWidgetItem *node) { InsertTermOf(node); });
    connect(add, &QPushButton::clicked, this, [this] { InsertTermOf(m_tree->GetSelectedItem()); });
    connect(info, &QPushButton::clicked, this, [this] { OnDataSetInfo(); });
    connect(compute, &QPushButton::clicked, this, [this] { OnCompute(); });
    connect(allSteps, &QCheckBox::toggled, this,
            [this](bool all) { EnableDlgItem(this, IDC_DC_STEPS, !all); });
    connect(indexMap, &QCheckBox::toggled, this, [](bool on) { fnIndexMapMode = on; });
    // The box loses its selection with the focus; the buttons insert at the
    // selection the user left.
    auto *box = static_cast<CEditJUVL *>(GetDlgItem(IDC_DC_EXPRESSION));
    const auto remember = [this, box] {
        if (!box->hasFocus())
            return;
        m_selectionStart = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
        m_selectionEnd = box->hasSelectedText() ? box->selectionEnd() : m_selectionStart;
    };
    connect(box, &QLineEdit::selectionChanged, this, remember);
    connect(box, &QLineEdit::cursorPositionChanged, this, remember);
    connect(box, &QLineEdit::textChanged, this, [this, box] {
        const int size = static_cast<int>(box->text().size());
        m_selectionStart = std::min(m_selectionStart, size);
        m_selectionEnd = std::min(m_selectionEnd, size);
    });
}

bool CDlgDataCalculator::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    SetDlgItemTextChecked(this, IDC_DC_RESULT, kDcNewResultName);
    ShowDlgItem(this, IDC_DC_INDEX_MAP,
                m_root && m_root->GetName() == "2D Grid Data" &&
                    gssha::EModelControl::GetNumModels() > 0);
    BuildTree();
    return true;
}

void CDlgDataCalculator::BuildTree() {
    m_tree->DeleteAllItems();
    if (!m_root)
        return;
    m_root->SetChecked(1, true, true);
    QTreeWidgetItem *top = m_tree->InsertItem(m_root->GetName(), m_root, nullptr);
    AddTreeChildren(m_root, top);
}

void CDlgDataCalculator::AddTreeChildren(ETreeItem *item, QTreeWidgetItem *node) {
    for (ETreeItem *child = item->GetFirstChild(); child; child = child->GetNextSibling()) {
        const int kind = child->GetKind();
        if (IsCalculatorDataSetKind(kind)) {
            functionrec *dataset = child->GetDataSet();
            std::string label = child->GetName();
            if (m_list && dataset) {
                dscalcfunctionlist list(*m_list);
                label = dsFormatExpressionText(list, dataset) + ". " + label;
            }
            QTreeWidgetItem *leaf = m_tree->InsertItem(label, child, node);
            if (dataset && m_list && m_list->GetActiveFunction() == dataset) {
                m_tree->SelectItem(leaf);
                ProjectTree::SelectItem(child);
            }
        } else if (IsCalculatorContainerKind(kind) && HasCalculatorDataSetBelow(child)) {
            AddTreeChildren(child, m_tree->InsertItem(child->GetName(), child, node));
        }
    }
}

void CDlgDataCalculator::OnTreeSelection(QTreeWidgetItem *node) {
    auto *item = static_cast<ETreeItem *>(m_tree->GetItemData(node));
    if (!item)
        return;
    const int kind = item->GetKind();
    if (IsCalculatorDataSetKind(kind)) {
        m_current = item->GetDataSet();
        FillTimeSteps();
        return;
    }
    const bool object =
        kind == ETreeItem::TITIN || kind == ETreeItem::TISCAT2D || kind == ETreeItem::TI2DGRID;
    if (!object && !IsCalculatorContainerKind(kind))
        return;
    for (ETreeItem *next = item->GetNextSibling(); next; next = next->GetNextSibling()) {
        if (IsCalculatorDataSetKind(next->GetKind())) {
            m_current = next->GetDataSet();
            if (!object)
                FillTimeSteps();
            return;
        }
    }
    if (node->childCount() > 0)
        OnTreeSelection(node->child(0));
}

void CDlgDataCalculator::FillTimeSteps() {
    auto *list = static_cast<CListBoxJUVL *>(GetDlgItem(IDC_DC_STEPS));
    list->clear();
    if (!m_current)
        return;
    const reftimerec &reference = m_current->refTime;
    const int steps = m_current->GetNumTimeSteps();
    for (int index = 0; index < steps; ++index) {
        reftimerec date;
        QString text;
        if (fnStepDate(reference, m_current->GetTime(index), 4, date)) {
            const QDateTime when(QDate(date.year, date.month, date.day),
                                 QTime(date.hour, date.minute, static_cast<int>(date.seconds)));
            const QLocale locale;
            text = locale.toString(when.date(), QLocale::ShortFormat) + " " +
                   locale.toString(when.time(), QLocale::LongFormat);
        }
        list->addItem(QString("%1.  %2").arg(index + 1).arg(text));
    }
    m_stepIndex = std::max(m_current->GetActiveTimeStepIndex(), 0);
    list->setCurrentRow(0);
    const bool all = static_cast<CToggleBoxJUVL *>(GetDlgItem(IDC_DC_ALL_STEPS))->isChecked();
    EnableDlgItem(this, IDC_DC_STEPS, steps > 1 && !all);
    EnableDlgItem(this, IDC_DC_ALL_STEPS, steps > 1);
}

std::string CDlgDataCalculator::TermOf(functionrec *dataset) {
    if (!m_list || !dataset)
        return std::string();
    dscalcfunctionlist list(*m_list);
    const bool all = static_cast<CToggleBoxJUVL *>(GetDlgItem(IDC_DC_ALL_STEPS))->isChecked();
    const int line = static_cast<CListBoxJUVL *>(GetDlgItem(IDC_DC_STEPS))->currentRow();
    return fnCalculatorTerm(list, dataset, all, line + 1);
}

void CDlgDataCalculator::InsertIntoExpression(const std::string &text, int offset, int length) {
    auto *box = static_cast<CEditJUVL *>(GetDlgItem(IDC_DC_EXPRESSION));
    std::string expression = box->text().toStdString();
    fnInsertIntoExpression(expression, m_selectionStart, m_selectionEnd, text, offset, length);
    const int start = m_selectionStart, end = m_selectionEnd;
    box->setText(QString::fromStdString(expression));
    box->setSelection(start, end - start);
    box->setFocus();
    m_selectionStart = start;
    m_selectionEnd = end;
}

void CDlgDataCalculator::InsertTermOf(QTreeWidgetItem *node) {
    auto *item = static_cast<ETreeItem *>(m_tree->GetItemData(node));
    if (!item || !IsCalculatorDataSetKind(item->GetKind()))
        return;
    const std::string term = TermOf(item->GetDataSet());
    InsertIntoExpression(term, static_cast<int>(term.size()), 0);
}

void CDlgDataCalculator::OnDataSetInfo() {
    if (!m_current)
        return;
    functionrec *dataset = m_current;
    const bool transient = dataset->GetNumTimeSteps() > 1;
    const int noted = dataset->GetActiveTimeStepIndex();
    if (transient)
        dataset->SetActiveTimeStepIndex(m_stepIndex);
    CDlgFnDataSetInfo info(dataset, 1000, m_valueCount, m_activityCount, this);
    if (info.DoModal() == mfc::IDOK) {
        m_current = dataset = info.GetDataSet();
        SetProjectModifiedFlag(1, true);
    }
    if (transient)
        dataset->SetActiveTimeStepIndex(noted);
    BuildTree();
}

void CDlgDataCalculator::OnCompute() {
    const std::string name = GetDlgItem(IDC_DC_RESULT)->property("text").toString().toStdString();
    const std::string expression =
        GetDlgItem(IDC_DC_EXPRESSION)->property("text").toString().toStdString();
    if (!m_list)
        return;
    dscalcfunctionlist list(*m_list);
    std::string error;
    EDataSet *result = nullptr;
    ComputeSlot()(error, &result, CString(expression), CString(name), list, m_valueCount,
                  m_activityCount);
    if (!error.empty())
        mfc::ShowMessage(gnMessageError, error);
    if (!result)
        return;
    BuildTree();
    auto *made = static_cast<functionrec *>(result);
    if (made->GetNumTimeSteps() <= 1 && gssha::EModelControl::GetNumModels() > 0 &&
        gssha::EModelControl::RegisterMapHook())
        gssha::EModelControl::RegisterMapHook()(
            made->treeItem,
            static_cast<CToggleBoxJUVL *>(GetDlgItem(IDC_DC_INDEX_MAP))->isChecked());
    SetDlgItemTextChecked(this, IDC_DC_EXPRESSION, "");
    SetDlgItemTextChecked(this, IDC_DC_RESULT, kDcNewResultName);
    m_selectionStart = m_selectionEnd = 0;
}

void CDlgDataCalculator::OnOK() {
    fnIndexMapMode = false;
    CDialogJUVL::OnOK();
}

} // namespace zyl

bool fnRunDataCalculator(zyl::ETreeItem *root, FunctionList *list, int valueCount,
                         int activityCount) {
    zyl::CDlgDataCalculator dialog(root, list, valueCount, activityCount);
    return dialog.DoModal() == zyl::mfc::IDOK;
}
