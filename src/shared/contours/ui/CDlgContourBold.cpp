#include "shared/contours/ui/CDlgContourBold.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/contours/cnOrdinalSuffix.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kBoldOptionsTemplate = 4651;
constexpr int kBoldLimit = 1000;
} // namespace

CDlgContourBold::CDlgContourBold(QWidget *parent) : CDialogJUVL(kBoldOptionsTemplate, parent) {
    setWindowTitle("Line Bolding Options");
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    auto *bold = Control(kBoldId, new zyl::CToggleBoxJUVL);
    bold->setText("&Bold every");
    grid->addWidget(bold, 0, 0);
    grid->addWidget(Control(kEveryId, new zyl::CEditJUVLInt), 0, 1);
    grid->addWidget(Control(kEverySuffixId, new QLabel), 0, 2);
    grid->addWidget(new QLabel("Start on the "), 1, 0);
    grid->addWidget(Control(kStartId, new zyl::CEditJUVLInt), 1, 1);
    grid->addWidget(Control(kStartSuffixId, new QLabel), 1, 2);
    layout->addLayout(grid);
    layout->addLayout(MakeButtonRow({zyl::mfc::IDOK, zyl::mfc::IDCANCEL}));
    for (int id : {kStartId, kEveryId}) {
        auto *box = static_cast<zyl::CEditJUVLInt *>(GetDlgItem(id));
        box->SetRange(1, kBoldLimit);
        connect(box, &QLineEdit::textChanged, this, [this] { UpdateSuffixes(); });
    }
    connect(bold, &QCheckBox::clicked, this, [this] { UpdateBoxes(); });
}

bool CDlgContourBold::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    UpdateBoxes();
    UpdateSuffixes();
    return true;
}

void CDlgContourBold::UpdateBoxes() {
    const bool on = static_cast<QCheckBox *>(GetDlgItem(kBoldId))->isChecked();
    EnableDlgItem(this, kStartId, on);
    EnableDlgItem(this, kEveryId, on);
}

void CDlgContourBold::UpdateSuffixes() {
    const std::pair<int, int> boxes[] = {{kEveryId, kEverySuffixId}, {kStartId, kStartSuffixId}};
    for (const auto &[box, suffix] : boxes)
        SetDlgItemTextChecked(
            this, suffix,
            cnOrdinalSuffix(static_cast<zyl::CEditJUVLInt *>(GetDlgItem(box))->text().toInt()));
}

void CDlgContourBold::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_CheckBool(pDX, kBoldId, m_bold);
    DDX_IntEdit(pDX, kStartId, m_start);
    DDX_IntEdit(pDX, kEveryId, m_every);
}
