#pragma once

#include <functional>
#include <string>
#include <vector>

// Information, questions, warnings and errors for the user. Kinds: 0
// information, 1 question, 2 warning, 3 error, any other no icon. A box can
// carry a "Don't show again" / "Don't ask again" check box bound to a
// keep-showing flag that the caller owns (the box shows its negation); the
// routines remember nothing themselves.
namespace zyl::mfc {

// One box to show.
struct MessageBoxRequest {
    std::string text;
    // Button set and icon (MB_ constants).
    unsigned type = 0;
    // Label of the check box; empty for none.
    std::string checkLabel;
    // In: the check box's state at the start; out: its state at the end.
    bool checked = false;
    // Texts of the buttons in their order, replacing the stock ones; empty
    // keeps them.
    std::vector<std::string> buttonTexts;
    // The box's title; empty gives the application's name.
    std::string title;
};

// Shows a box and answers the pressed button (IDOK, IDCANCEL, IDYES, IDNO);
// tests replace it to record texts and preset answers. An empty function
// shows nothing and answers "no".
using MessageBoxFunction = std::function<int(MessageBoxRequest &request)>;
MessageBoxFunction &MessageBoxFunctionSlot();

// The box of the window system: a task-modal message box captioned with the
// application's name.
int ShowQtMessageBox(MessageBoxRequest &request);

// The icon style of a kind.
unsigned MessageIconStyle(int kind);

void ShowMessage(int kind, const char *text, bool *keepShowing = nullptr);
void ShowMessage(int kind, const std::string &text, bool *keepShowing = nullptr);
// Writes true for OK and answers the same.
bool AskOkCancel(int kind, const char *text, bool &answer);
bool AskOkCancel(int kind, const char *text, unsigned char &answer);
// Writes true for Yes.
bool AskYesNo(int kind, const char *text, bool &answer, bool *keepAsking = nullptr);
bool AskYesNo(int kind, const char *text, unsigned char &answer, bool *keepAsking = nullptr);
// 1 Yes, 0 No, -1 Cancel or closed.
int AskYesNoCancel(int kind, const char *text);
// True when the first button was pressed.
bool AskOkCancelCustom(int kind, const char *text, const char *first, const char *second);
// 1 first, 0 second, -1 third or closed.
signed char AskYesNoCancelCustom(int kind, const char *text, const char *first, const char *second,
                                 const char *third);

} // namespace zyl::mfc
