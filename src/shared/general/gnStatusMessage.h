#pragma once

#include <string>

// Shows a text in the first pane of the main window's status prompt.
void gnShowStatusPrompt(const std::string &text);
// Clears the first pane of the status prompt.
void gnClearStatusPrompt();

// A plain status prompt without a bar, cleared when the holder goes.
class gnStatusMessage {
  public:
    gnStatusMessage() = default;
    ~gnStatusMessage();
    gnStatusMessage(const gnStatusMessage &) = delete;
    gnStatusMessage &operator=(const gnStatusMessage &) = delete;

    void Show(const std::string &text);
    // Clears the prompt if this holder shows one.
    void Clear();

  private:
    bool m_shown = false;
};
