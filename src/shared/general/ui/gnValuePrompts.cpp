#include "shared/general/ui/gnValuePrompts.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "shared/general/ui/DlgAskMe.h"
#include "shared/mfc/EGraphicsWindowRefreshPauser.h"

namespace {

bool AskText(const char *title, const char *prompt, std::string &text, bool *cancelled) {
    zyl::CDlgAskMe dialog;
    dialog.m_mode = zyl::CDlgAskMe::Text;
    dialog.m_title = title ? title : "";
    dialog.m_prompt = prompt ? prompt : "";
    dialog.m_text = text;
    const bool ok = dialog.DoModal() == zyl::mfc::IDOK;
    if (ok)
        text = dialog.m_text;
    if (cancelled)
        *cancelled = !ok;
    return ok;
}

} // namespace

bool gnAskMeText(const char *title, const char *prompt, std::string &text, bool *cancelled) {
    return AskText(title, prompt, text, cancelled);
}

bool gnGetStringFromUser(const char *title, const char *prompt, std::string &text,
                         bool *cancelled) {
    return AskText(title, prompt, text, cancelled);
}

bool gnAskMeCString(const char *title, const char *prompt, CString &text, bool *cancelled) {
    std::string value = text.ToStdString();
    const bool ok = AskText(title, prompt, value, cancelled);
    if (ok)
        text = value;
    return ok;
}

bool gnGetCStringFromUser(const char *title, const char *prompt, CString &text, bool *cancelled) {
    return gnAskMeCString(title, prompt, text, cancelled);
}

bool gnGetStdStringFromUser(const char *title, const char *prompt, std::string &text,
                            bool &cancelled) {
    return AskText(title, prompt, text, &cancelled);
}

bool gnAskMeInt(int *value, int lower, int upper, const char *prompt, const char *title) {
    zyl::CDlgAskMe dialog;
    dialog.m_mode = zyl::CDlgAskMe::Integer;
    dialog.m_prompt = prompt ? prompt : "";
    dialog.m_title = title ? title : "";
    dialog.m_intValue = value ? *value : 0;
    dialog.m_intLower = lower;
    dialog.m_intUpper = upper;
    if (dialog.DoModal() != zyl::mfc::IDOK)
        return false;
    if (value)
        *value = dialog.m_intValue;
    return true;
}

bool gnGetIntFromUser(int *value, int lower, int upper, const char *prompt, const char *title) {
    return gnAskMeInt(value, lower, upper, prompt, title);
}

bool gnAskMeDouble(double *value, int decimals, double lower, double upper, const char *prompt,
                   const char *title, QWidget *, int formatFlags) {
    zyl::CDlgAskMe dialog;
    dialog.m_mode = zyl::CDlgAskMe::Real;
    dialog.m_prompt = prompt ? prompt : "";
    dialog.m_title = title ? title : "";
    dialog.m_realValue = value ? *value : 0;
    dialog.m_decimals = decimals;
    dialog.m_formatFlags = formatFlags;
    dialog.m_realLower = lower;
    dialog.m_realUpper = upper;
    if (dialog.DoModal() != zyl::mfc::IDOK)
        return false;
    if (value)
        *value = dialog.m_realValue;
    return true;
}

bool gnAskMeDoubleForward(double *value, int decimals, double lower, double upper,
                          const char *prompt, const char *title, QWidget *owner, int formatFlags) {
    return gnAskMeDouble(value, decimals, lower, upper, prompt, title, owner, formatFlags);
}

bool gnGetDoubleFromUser(double *value, int decimals, double lower, double upper,
                         const char *prompt, const char *title) {
    return gnAskMeDouble(value, decimals, lower, upper, prompt, title, nullptr, 4);
}

bool gnGetDoubleFromUserOwned(double *value, int decimals, double lower, double upper,
                              const char *prompt, const char *title, QWidget *owner) {
    return gnAskMeDouble(value, decimals, lower, upper, prompt, title, owner, 4);
}

int gnMessageBox(QWidget *, const char *text, unsigned type) {
    const zyl::EGraphicsWindowRefreshPauser pauser;
    zyl::mfc::MessageBoxRequest request;
    request.text = text ? text : "";
    request.type = type;
    const auto &function = zyl::mfc::MessageBoxFunctionSlot();
    return function ? function(request) : zyl::mfc::IDCANCEL;
}

int gnAskMessageBox(int, const char *text, unsigned type, int *answer) {
    const int pressed = gnMessageBox(nullptr, text, type);
    if (answer) {
        if (pressed == zyl::mfc::IDOK || pressed == zyl::mfc::IDYES)
            *answer = 1;
        else if (pressed == zyl::mfc::IDCANCEL || pressed == zyl::mfc::IDNO)
            *answer = 0;
        else
            *answer = pressed;
    }
    return pressed;
}
