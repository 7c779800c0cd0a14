#include "source/display/ui/CDlgFilmLoopDispPage.h"

#include "Shared1/mfc/controls/BitmapButtonJUVL.h"
#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/PropertySheetJUVL.h"
#include "Shared1/mfc/controls/StaticJUVL.h"
#include "source/display/flmFilmLoopWizard.h"
#include "source/display/gl/EFilmLoopClock.h"
#include "source/display/ui/CDlgDisplayOptions.h"
#include "source/display/ui/CDlgFilmLoopGenPage.h"
#include "source/display/ui/CDlgFilmLoopTSPage.h"
#include "source/display/ui/CPshFilmLoop.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kDispPageOptionsBitmap = 389;

} // namespace

CDlgFilmLoopDispPage::CDlgFilmLoopDispPage(QWidget *parent)
    : CPropertyPageJUVL(kTemplateId, parent) {
    setWindowTitle("Film Loop Setup - Display Options");
    auto *layout = new QVBoxLayout(this);
    auto *optionsBox = new QGroupBox("Options");
    auto *optionsLayout = new QGridLayout(optionsBox);
    m_displayOptions = Control(kDisplayOptionsId, new zyl::CBitmapButtonJUVL("..."));
    optionsLayout->addWidget(m_displayOptions, 0, 0);
    optionsLayout->addWidget(new QLabel("Display Options"), 0, 1);
    auto *clock = Control(kClockOptionsId, new zyl::CButtonJUVL("Clock Options..."));
    optionsLayout->addWidget(clock, 1, 0, 1, 2);
    optionsLayout->setColumnStretch(1, 1);
    layout->addWidget(optionsBox);
    auto *memoryRow = new QHBoxLayout;
    memoryRow->addWidget(new QLabel("Memory Required:"));
    m_memory = Control(kMemoryId, new zyl::CStaticJUVL);
    memoryRow->addWidget(m_memory, 1);
    layout->addLayout(memoryRow);
    layout->addStretch();

    connect(m_displayOptions, &QPushButton::clicked, this, [] { dpOpenDisplayOptionsForModule(); });
    connect(clock, &QPushButton::clicked, this, [] { flmGetFilmLoopClock()->EditOptions(); });
}

bool CDlgFilmLoopDispPage::OnSetActive() {
    CPropertyPageJUVL::OnSetActive();
    m_displayOptions->SetBitmaps(kDispPageOptionsBitmap, -1, -1);
    m_memory->SetText(flmMemoryRequired());
    SetWizardButtons(zyl::CPropertySheetJUVL::PSWIZB_BACK | zyl::CPropertySheetJUVL::PSWIZB_FINISH);
    return true;
}

int CDlgFilmLoopDispPage::OnWizardBack() {
    SetWizardButtons(zyl::CPropertySheetJUVL::PSWIZB_BACK | zyl::CPropertySheetJUVL::PSWIZB_NEXT);
    return CDlgFilmLoopTSPage::kTemplateId;
}

bool CDlgFilmLoopDispPage::OnWizardFinish() {
    return flmTakeWizardPages(
        *this, {CDlgFilmLoopTSPage::kTemplateId, CDlgFilmLoopGenPage::kTemplateId, kTemplateId});
}
