#include "Shared1/mfc/controls/PropertySheetJUVL.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MfcDialog.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "Shared1/qt/TextConversion.h"
#include "shared/mfc/FrameStatusText.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace zyl {

CPropertySheetJUVL::CPropertySheetJUVL(const std::string &caption, unsigned options,
                                       QWidget *parent, int startPage)
    : QDialog(parent), m_tabs(new QTabBar), m_stack(new QStackedWidget),
      m_position(std::make_shared<MfcDialog>(this, caption, -1)), m_options(options),
      m_startPage(startPage) {
    setWindowTitle(qt::ToQString(caption));
    setMouseTracking(true);
    m_tabs->setDrawBase(false);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index != m_active && !SetActivePage(index)) {
            const QSignalBlocker blocker(m_tabs);
            m_tabs->setCurrentIndex(m_active);
        }
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_stack, 1);
}

CPropertySheetJUVL::~CPropertySheetJUVL() {
    // The pages are the caller's.
    for (CPropertyPageJUVL *page : m_pages)
        if (page && page->parentWidget() == m_stack) {
            m_stack->removeWidget(page);
            page->setParent(nullptr);
        }
}

void CPropertySheetJUVL::AddPage(CPropertyPageJUVL *page) {
    if (!page)
        return;
    page->m_sheet = this;
    m_pages.push_back(page);
    m_stack->addWidget(page);
    const QSignalBlocker blocker(m_tabs);
    m_tabs->addTab(qt::ToQString(page->GetTabTitle()));
}

void CPropertySheetJUVL::SetWizardMode() {
    if (!m_started)
        m_wizard = true;
}

CPropertyPageJUVL *CPropertySheetJUVL::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)].data()
                                                : nullptr;
}

QPushButton *CPropertySheetJUVL::AddButton(int id, const char *text) {
    auto *button = new CButtonJUVL(qt::ToQString(text), this);
    mfc::SetDlgCtrlID(button, id);
    connect(button, &QPushButton::clicked, this, [this, id] {
        switch (id) {
        case mfc::IDOK:
            accept();
            break;
        case ID_WIZFINISH:
            if (CPropertyPageJUVL *page = GetActivePage(); !page || page->OnWizardFinish())
                accept();
            break;
        case mfc::IDCANCEL:
            reject();
            break;
        case ID_APPLY_NOW:
            ApplyChanges();
            break;
        case ID_WIZBACK:
            StepWizard(false);
            break;
        case ID_WIZNEXT:
            StepWizard(true);
            break;
        case mfc::ID_HELP_BUTTON:
            if (CPropertyPageJUVL *page = GetActivePage())
                page->ShowHelp();
            break;
        }
    });
    return button;
}

void CPropertySheetJUVL::setVisible(bool visible) {
    if (visible && !m_started) {
        m_started = true;
        auto *row = new QHBoxLayout;
        // Help sits under the left edge of the pages, the rest on the right.
        if (m_options & kHelpButton)
            row->addWidget(AddButton(mfc::ID_HELP_BUTTON, "&Help"));
        row->addStretch();
        if (m_wizard) {
            m_tabs->hide();
            row->addWidget(AddButton(ID_WIZBACK, "< &Back"));
            row->addWidget(AddButton(ID_WIZNEXT, "&Next >"));
            row->addWidget(AddButton(ID_WIZFINISH, "&Finish"));
            row->addWidget(AddButton(mfc::IDCANCEL, "Cancel"));
        } else {
            auto *ok = AddButton(mfc::IDOK, "OK");
            ok->setDefault(true);
            row->addWidget(ok);
            row->addWidget(AddButton(mfc::IDCANCEL, "Cancel"));
            if (m_options & kApplyButton)
                row->addWidget(AddButton(ID_APPLY_NOW, "&Apply"));
        }
        static_cast<QVBoxLayout *>(layout())->addLayout(row);
        const int last = GetPageCount() - 1;
        ShowPage(m_startPage >= 0 && m_startPage <= last ? m_startPage : 0);
    }
    QDialog::setVisible(visible);
    if (visible && m_position)
        m_position->RestorePosition();
}

bool CPropertySheetJUVL::SetActivePage(int index) {
    if (!GetPage(index))
        return false;
    if (index == m_active)
        return true;
    if (CPropertyPageJUVL *shown = GetActivePage(); shown && !shown->OnKillActive())
        return false;
    ShowPage(index);
    return true;
}

void CPropertySheetJUVL::ShowPage(int index) {
    CPropertyPageJUVL *page = GetPage(index);
    if (!page)
        return;
    m_active = index;
    {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(index);
    }
    m_stack->setCurrentIndex(index);
    // A page is filled before it is activated, also the first one, which is
    // shown only with the sheet.
    page->InitialiseOnce();
    page->OnSetActive();
    UpdateWizardButtons();
}

void CPropertySheetJUVL::UpdateWizardButtons() {
    if (!m_wizard)
        return;
    if (QWidget *back = mfc::GetDlgItem(this, ID_WIZBACK))
        back->setEnabled(m_wizardButtons ? (*m_wizardButtons & PSWIZB_BACK) != 0 : m_active > 0);
    if (QWidget *next = mfc::GetDlgItem(this, ID_WIZNEXT))
        next->setEnabled(m_wizardButtons ? (*m_wizardButtons & PSWIZB_NEXT) != 0
                                         : m_active < GetPageCount() - 1);
    if (QWidget *finish = mfc::GetDlgItem(this, ID_WIZFINISH))
        finish->setEnabled(!m_wizardButtons || (*m_wizardButtons & PSWIZB_FINISH) != 0);
}

void CPropertySheetJUVL::SetWizardButtons(unsigned buttons) {
    m_wizardButtons = buttons;
    UpdateWizardButtons();
}

void CPropertySheetJUVL::EndDialog(int result) {
    m_endResult = result;
    QDialog::done(QDialog::Rejected);
}

int CPropertySheetJUVL::GetPageIndexOfTemplate(int templateId) const {
    for (int i = 0; i < GetPageCount(); ++i)
        if (GetPage(i) && GetPage(i)->GetTemplateId() == templateId)
            return i;
    return -1;
}

void CPropertySheetJUVL::StepWizard(bool forward) {
    CPropertyPageJUVL *page = GetActivePage();
    if (!page)
        return;
    const int target = forward ? page->OnWizardNext() : page->OnWizardBack();
    if (target == -1 || !isVisible())
        return;
    SetActivePage(target == 0 ? m_active + (forward ? 1 : -1) : GetPageIndexOfTemplate(target));
}

bool CPropertySheetJUVL::ApplyChanges() {
    // Every page's data first: a refused entry must not leave some pages
    // committed and the user's input dropped.
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPageJUVL *page = GetPage(i);
        if (page && page->IsInitialised() && !page->UpdateData(true)) {
            ShowPage(i);
            return false;
        }
    }
    for (CPropertyPageJUVL *page : m_pages)
        if (page && page->IsInitialised())
            page->OnOK();
    return true;
}

int CPropertySheetJUVL::DoModal() {
    SetFrameStatusText("");
    m_endResult.reset();
    const int result = mfc::RunModalDialog(*this);
    SetFrameStatusText("");
    if (m_endResult)
        return *m_endResult;
    if (result == QDialog::Accepted)
        return m_wizard ? ID_WIZFINISH : mfc::IDOK;
    return mfc::IDCANCEL;
}

void CPropertySheetJUVL::accept() {
    if (ApplyChanges())
        QDialog::done(QDialog::Accepted);
}

void CPropertySheetJUVL::reject() {
    for (CPropertyPageJUVL *page : m_pages)
        if (page && page->IsInitialised())
            page->OnCancel();
    QDialog::done(QDialog::Rejected);
}

void CPropertySheetJUVL::OnControlHover(int controlId) {
    switch (controlId) {
    case mfc::IDOK:
        SetFrameStatusText("Click to accept all changes");
        break;
    case mfc::IDCANCEL:
        SetFrameStatusText("Click to ignore all changes");
        break;
    case mfc::ID_HELP_BUTTON:
        SetFrameStatusText("Click to get help");
        break;
    default:
        SetFrameStatusText("");
    }
}

void CPropertySheetJUVL::mouseMoveEvent(QMouseEvent *event) {
    SetFrameStatusText("");
    QDialog::mouseMoveEvent(event);
}

} // namespace zyl
