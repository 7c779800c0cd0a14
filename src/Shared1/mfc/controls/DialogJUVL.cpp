#include "Shared1/mfc/controls/DialogJUVL.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/MoveControl.h"
#include "Shared1/mfc/controls/ScrollBarDrag.h"
#include "Shared1/qt/TextConversion.h"
#include "shared/general/UnitsLabelForControl.h"
#include "shared/mfc/ControlHelpText.h"
#include "shared/mfc/FrameStatusText.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include <algorithm>

namespace zyl {

// The help handler of dialogs; none until the main frame installs one.
std::function<void(CDialogJUVL &dialog)> &DialogHelpHandler() {
    static std::function<void(CDialogJUVL &)> handler;
    return handler;
}

CDialogJUVL::CDialogJUVL(QWidget *parent)
    : QDialog(parent), m_position(std::make_shared<MfcDialog>(this, std::string(), -1)) {
    setMouseTracking(true);
}

CDialogJUVL::CDialogJUVL(const char *templateName, QWidget *parent)
    : QDialog(parent), m_position(std::make_shared<MfcDialog>(
                           this, templateName, MfcDialog::NameNumber(templateName))) {
    setMouseTracking(true);
}

CDialogJUVL::CDialogJUVL(int templateId, QWidget *parent)
    : QDialog(parent), m_position(std::make_shared<MfcDialog>(this, std::string(), templateId)) {
    setMouseTracking(true);
}

CDialogJUVL::~CDialogJUVL() {
    if (m_initialised) {
        // Texts set at run time die with the dialog; an empty entry left
        // behind would hide the built-in text for the rest of the process.
        for (QWidget *child : findChildren<QWidget *>())
            RemoveControlHelpText(GetTemplateId(), mfc::GetDlgCtrlID(child));
        m_position->SavePosition();
    }
}

int CDialogJUVL::DoModal() {
    SetFrameStatusText("");
    const int result = mfc::RunModalDialog(*this);
    SetFrameStatusText("");
    return result == QDialog::Rejected ? mfc::IDCANCEL : result;
}

bool CDialogJUVL::UpdateData(bool saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const CDataExchange::Failure &failure) {
        mfc::ShowMessage(2, failure.message);
        if (failure.control) {
            failure.control->setFocus();
            if (auto *edit = qobject_cast<QLineEdit *>(failure.control))
                edit->selectAll();
        }
        return false;
    }
    return true;
}

void CDialogJUVL::SetPositionMode(int mode) { m_position->m_mode = mode; }

// A page registered again keeps its first place.
void CDialogJUVL::RegisterPage(DialogPage *page) {
    if (page && std::find(m_pages.begin(), m_pages.end(), page) == m_pages.end())
        m_pages.push_back(page);
}

void CDialogJUVL::SetControlHelp(int controlId, const char *text) {
    SetControlHelpText(GetTemplateId(), controlId, text ? text : "");
}

void CDialogJUVL::MoveControl(QWidget *dialog, int controlId, int dx, int dy, int dw, int dh) {
    mfc::MoveDlgItemBy(dialog, controlId, dx, dy, dw, dh);
}

void CDialogJUVL::MoveControl(QWidget *control, int dx, int dy, int dw, int dh) {
    mfc::MoveControlBy(this, control, dx, dy, dw, dh);
}

int CDialogJUVL::GetTemplateId() { return m_position->GetId(); }

std::string CDialogJUVL::GetHelpTitle() { return qt::FromQString(windowTitle()); }

void CDialogJUVL::ShowHelp() {
    if (auto &handler = DialogHelpHandler())
        handler(*this);
}

void CDialogJUVL::OnResizeControls(int, int) {}

bool CDialogJUVL::AdjustStaticText(int controlId, std::string &text) {
    return GetUnitsLabelForControl(controlId, text);
}

void CDialogJUVL::ShowControlHelp(int controlId) {
    if (controlId == m_lastHovered)
        return;
    m_lastHovered = controlId;
    std::string text = LookupControlHelpText(GetTemplateId(), controlId);
    if (text.empty())
        text = DefaultControlHelpText(controlId);
    SetFrameStatusText(text.c_str());
}

CButtonJUVL *CDialogJUVL::AddButton(int id, const char *text) {
    auto *button = Control(id, new CButtonJUVL(qt::ToQString(text)));
    if (id == mfc::IDOK) {
        button->setDefault(true);
        connect(button, &QPushButton::clicked, this, &CDialogJUVL::accept);
    } else if (id == mfc::IDCANCEL) {
        connect(button, &QPushButton::clicked, this, &CDialogJUVL::reject);
    } else if (id == mfc::ID_HELP_BUTTON) {
        connect(button, &QPushButton::clicked, this, [this] { ShowHelp(); });
    }
    return button;
}

QHBoxLayout *CDialogJUVL::MakeButtonRow(std::initializer_list<int> ids) {
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (int id : ids) {
        const char *text = id == mfc::IDOK             ? "OK"
                           : id == mfc::IDCANCEL       ? "Cancel"
                           : id == mfc::ID_HELP_BUTTON ? "Help"
                                                       : "";
        row->addWidget(AddButton(id, text));
    }
    return row;
}

void CDialogJUVL::InitialiseOnce() {
    if (m_initialised)
        return;
    m_initialised = true;
    const feedback::BusyScope busy(feedback::GetBusySignal());
    OnInitDialog();
}

void CDialogJUVL::showEvent(QShowEvent *event) {
    // An embedded page is shown with its parent, without setVisible.
    InitialiseOnce();
    QDialog::showEvent(event);
}

void CDialogJUVL::setVisible(bool visible) {
    // An embedded page made visible inside a hidden window waits for its
    // showEvent, when it is shown indeed.
    if (visible && isWindow())
        InitialiseOnce();
    QDialog::setVisible(visible);
    // The frame's size is known once the window is shown.
    if (visible && m_restorePending) {
        m_restorePending = false;
        m_position->RestorePosition();
    }
}

bool CDialogJUVL::OnInitDialog() {
    const bool exchanged = UpdateData(false);
    AdjustStaticTexts();
    if (layout())
        layout()->activate();
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    m_lastClientSize = size();
    if (m_minimumTracking == QSize(-1, -1))
        m_minimumTracking = size();
    if (m_resizable) {
        setMinimumSize(m_minimumTracking);
        int gripId = mfc::ID_SIZE_GRIP;
        while (GetDlgItem(gripId))
            ++gripId;
        m_grip = Control(gripId, new CScrollBarDrag(this));
        PlaceGrip();
    } else {
        setFixedSize(size());
        if (m_position->m_mode == 2)
            m_position->m_mode = 1;
    }
    m_restorePending = exchanged;
    return exchanged;
}

void CDialogJUVL::AdjustStaticTexts() {
    for (QLabel *label : findChildren<QLabel *>()) {
        const int id = mfc::GetDlgCtrlID(label);
        if (id == 0)
            continue;
        std::string text = qt::FromQString(label->text());
        if (AdjustStaticText(id, text))
            label->setText(qt::ToQString(text));
    }
}

void CDialogJUVL::DoDataExchange(CDataExchange *) {}

void CDialogJUVL::OnOK() {
    for (DialogPage *page : m_pages)
        if (!page->OnValidatePage())
            return;
    // The dialog's own data first, so that a failed exchange stops the commit.
    if (!UpdateData(true))
        return;
    for (DialogPage *page : m_pages)
        page->OnApplyPage();
    m_position->SavePosition();
    EndDialog(QDialog::Accepted);
}

void CDialogJUVL::OnCancel() {
    for (DialogPage *page : m_pages)
        page->OnCancelPage();
    m_position->SavePosition();
    EndDialog(QDialog::Rejected);
}

void CDialogJUVL::EndDialog(int result) { QDialog::done(result); }

void CDialogJUVL::accept() { OnOK(); }

void CDialogJUVL::reject() { OnCancel(); }

void CDialogJUVL::OnControlHover(int controlId) {
    ShowControlHelp(GetTemplateId() < 0 ? -1 : controlId);
}

void CDialogJUVL::mouseMoveEvent(QMouseEvent *event) {
    ShowControlHelp(-1);
    QDialog::mouseMoveEvent(event);
}

void CDialogJUVL::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    const QSize current = size();
    if (m_minimumTracking != QSize(-1, -1) && current != m_lastClientSize &&
        m_lastClientSize != QSize(-1, -1)) {
        const int dx = current.width() - m_lastClientSize.width();
        const int dy = current.height() - m_lastClientSize.height();
        PlaceGrip();
        OnResizeControls(dx, dy);
        m_accumulatedChange += QSize(dx, dy);
    }
    m_lastClientSize = current;
}

void CDialogJUVL::PlaceGrip() {
    if (!m_grip)
        return;
    const QSize hint = m_grip->sizeHint();
    m_grip->setGeometry(width() - hint.width(), height() - hint.height(), hint.width(),
                        hint.height());
    m_grip->raise();
}

CControlPageJUVL::CControlPageJUVL(const char *templateName, QWidget *parent)
    : CDialogJUVL(templateName, parent) {
    setWindowFlags(Qt::Widget);
    SetPositionMode(0);
}

CControlPageJUVL::CControlPageJUVL(int templateId, QWidget *parent)
    : CDialogJUVL(templateId, parent) {
    setWindowFlags(Qt::Widget);
    SetPositionMode(0);
}

bool CControlPageJUVL::Create(QWidget *parent) {
    if (parent && parentWidget() != parent)
        setParent(parent, Qt::Widget);
    InitialiseOnce();
    return true;
}

void CControlPageJUVL::keyPressEvent(QKeyEvent *event) {
    // The page's own keys go to the dialog around it: Enter presses its
    // default button (unless the page keeps Enter), Escape cancels it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_forwardEnter)
        event->accept();
    else
        event->ignore();
}

} // namespace zyl
