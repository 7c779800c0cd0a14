#include "source/display/ui/CDlgGeneralLegend.h"

#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "source/display/ELegend.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int kGeneralLegendTemplate = 4702;
}

CDlgGeneralLegend::CDlgGeneralLegend(std::shared_ptr<EGeneralLegend> legend, QWidget *parent)
    : CDlgGeneralLegend(kGeneralLegendTemplate, std::move(legend), parent) {
    setWindowTitle("Legend Options");
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel("Legend title:"), 0, 0);
    grid->addWidget(Control(kTitleId, new QLineEdit), 0, 1, 1, 2);
    AddLocationControls(grid, 1);
    AddFontButton(grid, 5, "AaBbCc");
    AddSizeControls(grid, 6, false, "Spacing:");
    layout->addLayout(grid);
    layout->addLayout(MakeButtonRow({zyl::mfc::IDOK, zyl::mfc::IDCANCEL}));
}

CDlgGeneralLegend::CDlgGeneralLegend(int templateId, std::shared_ptr<EGeneralLegend> legend,
                                     QWidget *parent)
    : CDlgLegend(templateId, legend, parent), m_general(legend.get()) {}

void CDlgGeneralLegend::AddSizeControls(QGridLayout *grid, int row, bool withWidth,
                                        const char *spacingCaption) {
    if (withWidth) {
        grid->addWidget(new QLabel("Width:"), row, 0);
        grid->addWidget(Control(kWidthId, new zyl::CEditJUVLInt), row, 1);
        ++row;
    }
    grid->addWidget(new QLabel(spacingCaption), row, 0);
    grid->addWidget(Control(kItemSpacingId, new zyl::CEditJUVLInt), row, 1);
}

void CDlgGeneralLegend::OnDisplayLegend() {
    CDlgLegend::OnDisplayLegend();
    const bool shown = IsDisplayChecked();
    EnableDlgItem(this, kWidthId, shown);
    EnableDlgItem(this, kItemSpacingId, shown);
}

void CDlgGeneralLegend::ExchangeTitle(CDataExchange *pDX) {
    DDX_StdString(pDX, kTitleId, m_general->title);
}

void CDlgGeneralLegend::DoDataExchange(CDataExchange *pDX) {
    CDlgLegend::DoDataExchange(pDX);
    ExchangeTitle(pDX);
    DDX_IntEdit(pDX, kWidthId, m_general->width);
    DDX_IntEdit(pDX, kItemSpacingId, m_general->itemspacing);
}

void dpEditGeneralLegend(const std::shared_ptr<EGeneralLegend> &legend) {
    CDlgGeneralLegend dialog(legend);
    dialog.DoModal();
}
