#include "source/terrain/tin/ui/DlgMergeTins.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnMergeTins.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace zyl {

MergeTinsChoices &tnMergeTinsChoices() {
    static MergeTinsChoices choices;
    return choices;
}

void tnRunMergeDialog() {
    CDlgMergeTins dialog;
    dialog.DoModal();
}

void tnMergeFromDialog(const std::vector<tinrecord *> &tins, bool mergeAll, bool keepTriangulation,
                       bool deleteOld, const std::string &name) {
    if (mergeAll)
        tnMergeAllRetriangulate(tins, deleteOld, name);
    else if (keepTriangulation)
        tnMergeOverlapKeepTriangles(tins, deleteOld, name);
    else
        tnMergeOverlapRetriangulate(tins, deleteOld, name);
}

CDlgMergeTins::CDlgMergeTins(QWidget *parent) : CDialogJUVL(IDD, parent) {
    for (tinrecord *tin = tnTinList().head; tin; tin = tin->next)
        m_available.push_back(tin);

    auto *layout = new QVBoxLayout(this);
    auto *lists = new QGridLayout;
    lists->addWidget(new QLabel("Available TINs:"), 0, 0);
    lists->addWidget(new QLabel("TINs to merge:"), 0, 2);
    m_availableList = Control(IDC_AVAILABLE, new QListWidget);
    m_toMergeList = Control(IDC_TO_MERGE, new QListWidget);
    lists->addWidget(m_availableList, 1, 0);
    lists->addWidget(m_toMergeList, 1, 2);
    auto *moves = new QVBoxLayout;
    struct Button {
        int id;
        const char *text;
    };
    for (const Button &b : {Button{IDC_ADD, "-- >"}, Button{IDC_REMOVE, "< --"},
                            Button{IDC_ADD_ALL, "All -- >"}, Button{IDC_REMOVE_ALL, "< -- All"}})
        moves->addWidget(Control(b.id, new QPushButton(b.text)));
    lists->addLayout(moves, 1, 1);
    auto *order = new QHBoxLayout;
    order->addWidget(Control(IDC_MOVE_UP, new QPushButton("Move up")));
    order->addWidget(Control(IDC_MOVE_DOWN, new QPushButton("Move down")));
    lists->addLayout(order, 2, 2);
    lists->addWidget(Control(IDC_DELETE_OLD, new QCheckBox("Delete old TINs")), 2, 0);
    layout->addLayout(lists);

    auto *name = new QHBoxLayout;
    name->addWidget(new QLabel("New name:"));
    name->addWidget(Control(IDC_NAME, new QLineEdit));
    layout->addLayout(name);
    // Each pair of radios is a group of its own.
    const auto radioPair = [&](int first, const char *firstText, int second,
                               const char *secondText) {
        auto *box = new QGroupBox;
        auto *boxLayout = new QVBoxLayout(box);
        boxLayout->addWidget(Control(first, new CRadioButtonJUVL(firstText)));
        boxLayout->addWidget(Control(second, new CRadioButtonJUVL(secondText)));
        layout->addWidget(box);
    };
    radioPair(IDC_MERGE_ALL, "Merge all TINs", IDC_DELETE_OVERLAP, "Delete overlapping regions");
    radioPair(IDC_RETRIANGULATE, "Retriangulate (faster)", IDC_KEEP_TRIANGULATION,
              "Maintain existing triangulation (slower)");
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL, 56565}));
    setWindowTitle("Merge TINs");

    const auto onClick = [this](int id, auto handler) {
        connect(static_cast<QAbstractButton *>(GetDlgItem(id)), &QAbstractButton::clicked, this,
                handler);
    };
    onClick(IDC_ADD,
            [this] { MoveSelected(m_available, m_toMerge, m_availableList, m_toMergeList); });
    onClick(IDC_REMOVE,
            [this] { MoveSelected(m_toMerge, m_available, m_toMergeList, m_availableList); });
    onClick(IDC_ADD_ALL, [this] { MoveAll(m_available, m_toMerge); });
    onClick(IDC_REMOVE_ALL, [this] { MoveAll(m_toMerge, m_available); });
    onClick(IDC_MOVE_UP, [this] { Shift(-1); });
    onClick(IDC_MOVE_DOWN, [this] { Shift(1); });
    onClick(IDC_MERGE_ALL, [this] { UpdateEnabledStates(); });
    onClick(IDC_DELETE_OVERLAP, [this] { UpdateEnabledStates(); });
}

bool CDlgMergeTins::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    const MergeTinsChoices &choices = tnMergeTinsChoices();
    static_cast<QAbstractButton *>(GetDlgItem(IDC_DELETE_OLD))->setChecked(choices.deleteOld);
    static_cast<QAbstractButton *>(
        GetDlgItem(choices.keepTriangulation ? IDC_KEEP_TRIANGULATION : IDC_RETRIANGULATE))
        ->setChecked(true);
    static_cast<QAbstractButton *>(
        GetDlgItem(choices.mergeAll ? IDC_MERGE_ALL : IDC_DELETE_OVERLAP))
        ->setChecked(true);
    static_cast<QLineEdit *>(GetDlgItem(IDC_NAME))->setText("Merged Tin");
    UpdateEnabledStates();
    Refill();
    return true;
}

void CDlgMergeTins::OnOK() {
    MergeTinsChoices &choices = tnMergeTinsChoices();
    choices.mergeAll = Checked(IDC_MERGE_ALL);
    if (!choices.mergeAll)
        choices.keepTriangulation = !Checked(IDC_RETRIANGULATE);
    choices.deleteOld = Checked(IDC_DELETE_OLD);
    const std::string name = static_cast<QLineEdit *>(GetDlgItem(IDC_NAME))->text().toStdString();
    const std::vector<tinrecord *> tins = m_toMerge;
    CDialogJUVL::OnOK();
    tnMergeFromDialog(tins, choices.mergeAll, choices.keepTriangulation, choices.deleteOld, name);
}

void CDlgMergeTins::MoveSelected(std::vector<tinrecord *> &from, std::vector<tinrecord *> &to,
                                 QListWidget *fromList, QListWidget *toList) {
    const int row = fromList->currentRow();
    if (row < 0 || row >= static_cast<int>(from.size()))
        return;
    to.push_back(from[static_cast<std::size_t>(row)]);
    from.erase(from.begin() + row);
    Refill();
    fromList->setCurrentRow(std::min(row, static_cast<int>(from.size()) - 1));
    toList->setCurrentRow(static_cast<int>(to.size()) - 1);
}

void CDlgMergeTins::MoveAll(std::vector<tinrecord *> &from, std::vector<tinrecord *> &to) {
    to.insert(to.end(), from.begin(), from.end());
    from.clear();
    Refill();
}

void CDlgMergeTins::Shift(int step) {
    const int row = m_toMergeList->currentRow();
    const int other = row + step;
    if (row < 0 || other < 0 || other >= static_cast<int>(m_toMerge.size()))
        return;
    std::swap(m_toMerge[static_cast<std::size_t>(row)], m_toMerge[static_cast<std::size_t>(other)]);
    Refill();
    m_toMergeList->setCurrentRow(other);
}

void CDlgMergeTins::Refill() {
    const auto fill = [](QListWidget *list, const std::vector<tinrecord *> &tins) {
        list->clear();
        for (const tinrecord *tin : tins)
            list->addItem(QString::fromStdString(tin->name));
    };
    fill(m_availableList, m_available);
    fill(m_toMergeList, m_toMerge);
}

void CDlgMergeTins::UpdateEnabledStates() {
    const bool overlap = !Checked(IDC_MERGE_ALL);
    for (const int id : {IDC_RETRIANGULATE, IDC_KEEP_TRIANGULATION, IDC_MOVE_UP, IDC_MOVE_DOWN})
        EnableDlgItem(this, id, overlap);
}

bool CDlgMergeTins::Checked(int id) const {
    return static_cast<QAbstractButton *>(GetDlgItem(id))->isChecked();
}

} // namespace zyl
