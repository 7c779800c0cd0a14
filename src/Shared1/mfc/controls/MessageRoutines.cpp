#include "Shared1/mfc/controls/MessageRoutines.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/qt/TextConversion.h"
#include "shared/general/GeneralCallbacks.h"
#include "zylng/misc/TestSwitches.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace zyl::mfc {

namespace {

constexpr const char *kDontShow = "Don't show again";
constexpr const char *kDontAsk = "Don't ask again";

std::shared_ptr<general::MessageBeginEnd> BeginMessage() {
    auto callbacks = general::GetCallbacks();
    return callbacks ? callbacks->NewMessageBeginEnd() : nullptr;
}

// Shows the box; with a flag, the check box shows its negation and the
// flag takes the check box's state back.
int Show(int kind, const std::string &text, unsigned buttons, bool *flag, const char *label,
         std::vector<std::string> buttonTexts = {}) {
    MessageBoxRequest request;
    request.text = text;
    request.type = buttons | MessageIconStyle(kind);
    request.buttonTexts = std::move(buttonTexts);
    if (flag) {
        request.checkLabel = label;
        request.checked = !*flag;
    }
    const auto &function = MessageBoxFunctionSlot();
    const int pressed = function ? function(request) : 0;
    if (flag)
        *flag = !request.checked;
    return pressed;
}

QMessageBox::Icon IconOf(unsigned type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONHAND:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

std::vector<std::pair<QMessageBox::StandardButton, int>> ButtonsOf(unsigned type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNOCANCEL:
        return {
            {QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

} // namespace

MessageBoxFunction &MessageBoxFunctionSlot() {
    static MessageBoxFunction function = ShowQtMessageBox;
    return function;
}

unsigned MessageIconStyle(int kind) {
    switch (kind) {
    case 0:
        return MB_ICONINFORMATION;
    case 1:
        return MB_ICONQUESTION;
    case 2:
        return MB_ICONEXCLAMATION;
    case 3:
        return MB_ICONHAND;
    default:
        return 0;
    }
}

int ShowQtMessageBox(MessageBoxRequest &request) {
    QMessageBox box(IconOf(request.type),
                    request.title.empty() ? QCoreApplication::applicationName()
                                          : qt::ToQString(request.title),
                    qt::ToQString(request.text));
    box.setWindowModality(Qt::ApplicationModal);
    const auto buttons = ButtonsOf(request.type);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QPushButton *button = box.addButton(buttons[i].first);
        if (i < request.buttonTexts.size())
            button->setText(qt::ToQString(request.buttonTexts[i]));
    }
    if (!request.checkLabel.empty()) {
        auto *check = new QCheckBox(qt::ToQString(request.checkLabel));
        check->setChecked(request.checked);
        box.setCheckBox(check);
    }
    RunModalDialog(box);
    if (box.checkBox())
        request.checked = box.checkBox()->isChecked();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const auto &[standard, id] : buttons)
        if (standard == pressed)
            return id;
    return IDCANCEL;
}

void ShowMessage(int kind, const char *text, bool *keepShowing) {
    ShowMessage(kind, std::string(text ? text : ""), keepShowing);
}

void ShowMessage(int kind, const std::string &text, bool *keepShowing) {
    const auto scope = BeginMessage();
    if (MessagesSuppressed())
        return;
    Show(kind, text, MB_OK, keepShowing, kDontShow);
}

bool AskOkCancel(int kind, const char *text, bool &answer) {
    const auto scope = BeginMessage();
    if (QuestionsSuppressed())
        answer = PresetAnswer() != 0;
    else
        answer = Show(kind, text ? text : "", MB_OKCANCEL, nullptr, nullptr) == IDOK;
    return answer;
}

bool AskOkCancel(int kind, const char *text, unsigned char &answer) {
    bool value = answer != 0;
    AskOkCancel(kind, text, value);
    answer = value;
    return value;
}

bool AskYesNo(int kind, const char *text, bool &answer, bool *keepAsking) {
    const auto scope = BeginMessage();
    if (QuestionsSuppressed())
        answer = PresetAnswer() != 0;
    else
        answer = Show(kind, text ? text : "", MB_YESNO, keepAsking, kDontAsk) == IDYES;
    return answer;
}

bool AskYesNo(int kind, const char *text, unsigned char &answer, bool *keepAsking) {
    bool value = answer != 0;
    AskYesNo(kind, text, value, keepAsking);
    answer = value;
    return value;
}

int AskYesNoCancel(int kind, const char *text) {
    const auto scope = BeginMessage();
    if (QuestionsSuppressed())
        return PresetAnswer();
    const int pressed = Show(kind, text ? text : "", MB_YESNOCANCEL, nullptr, nullptr);
    return pressed == IDYES ? 1 : pressed == IDNO ? 0 : -1;
}

bool AskOkCancelCustom(int kind, const char *text, const char *first, const char *second) {
    const auto scope = BeginMessage();
    if (QuestionsSuppressed())
        return PresetAnswer() != 0;
    return Show(kind, text ? text : "", MB_OKCANCEL, nullptr, nullptr, {first, second}) == IDOK;
}

signed char AskYesNoCancelCustom(int kind, const char *text, const char *first, const char *second,
                                 const char *third) {
    const auto scope = BeginMessage();
    if (QuestionsSuppressed())
        return static_cast<signed char>(PresetAnswer());
    const int pressed =
        Show(kind, text ? text : "", MB_YESNOCANCEL, nullptr, nullptr, {first, second, third});
    return pressed == IDYES ? 1 : pressed == IDNO ? 0 : -1;
}

} // namespace zyl::mfc
