#include "shared/general/gnStatusMessage.h"

#include "Shared1/feedback/FeedbackHooks.h"

void gnShowStatusPrompt(const std::string &text) {
    if (feedback::StatusTextHook)
        feedback::StatusTextHook(text.c_str(), true, 0);
}

void gnClearStatusPrompt() {
    if (feedback::StatusTextHook)
        feedback::StatusTextHook(nullptr, false, 0);
}

gnStatusMessage::~gnStatusMessage() { Clear(); }

void gnStatusMessage::Show(const std::string &text) {
    gnShowStatusPrompt(text);
    m_shown = true;
}

void gnStatusMessage::Clear() {
    if (!m_shown)
        return;
    gnClearStatusPrompt();
    m_shown = false;
}
