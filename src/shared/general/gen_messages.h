#pragma once

#include <functional>
#include <string>

// The screen-side services the reports below use; the ui layer installs them
// at start-up. A report whose service is not installed shows nothing.
// The kinds of message box, by their icons.
inline constexpr int gnMessageInformation = 0;
inline constexpr int gnMessageQuestion = 1;
inline constexpr int gnMessageWarning = 2;
inline constexpr int gnMessageError = 3;

struct gnMessageHooks {
    // Plays the default system sound.
    std::function<void()> beep;
    // Ends open OpenGL drawing and waits for it to finish.
    std::function<void()> flushDrawing;
    // A message box with an OK button and the kind's icon, captioned with
    // the application's name.
    std::function<void(int kind, const std::string &text)> showMessage;
    // A modal dialog with a read-only, scrollable text under a heading.
    std::function<void(const std::string &text, const std::string &caption,
                       const std::string &heading)>
        showText;
    // An OK/Cancel question; true for OK. Not installed: the default answer.
    std::function<bool(const std::string &question, bool defaultAnswer)> askOkCancel;
    // A Yes/No/Cancel question: 1 Yes, 0 No, -1 Cancel or closed.
    std::function<int(const std::string &question)> askYesNoCancel;
    // The save-file chooser: its title, bar-separated filter and the proposed
    // name, replaced by the chosen path on OK; false on Cancel or when not
    // installed.
    std::function<bool(const std::string &title, const std::string &filter, std::string &path)>
        askSaveFile;
    // A Yes/No question; true for Yes. Not installed: the default answer.
    std::function<bool(const std::string &question, bool defaultAnswer)> askYesNo;
    // The text-entry dialog: the title, the prompt beside the edit box and
    // the text in it; true for OK, which writes the edited text back.
    std::function<bool(const std::string &title, const std::string &prompt, std::string &text)>
        askText;
    // The number prompt: the title, the prompt beside the edit box, the
    // bounds and the value in it; true for OK, which writes the value back.
    std::function<bool(const std::string &title, const std::string &prompt, double lower,
                       double upper, double &value)>
        askNumber;
};

gnMessageHooks &gnGetMessageHooks();

namespace zyl {
// Asks the user for a text; `cancelled` tells whether Cancel (or no dialog)
// answered, which leaves the text as it was.
void AskForText(const std::string &title, const std::string &prompt, std::string &text,
                bool &cancelled);
} // namespace zyl

// Plays the default sound, when the service is installed.
void gnBeep();
// Shows a message of a kind above, after the default sound when `beep` is set.
void gnShowMessage(int kind, const std::string &text, bool beep);
// Tells the user that the named routine ran out of memory; the caller then
// abandons its operation.
void gnReportOutOfMemory(const char *routine);
// The standard error for a file that cannot be opened, naming its file name.
void gnReportCannotOpenFile(const std::string &path);
void gnReportCannotOpenFileChars(const char *path);
// Shows a long text in the text dialog; line ends reach it as "\r\n".
// Nothing shows while messages are suppressed (silent mode).
bool gnShowText(const char *text, const char *caption, const char *heading);
// Shows the texts collected on the error stack, which is emptied by it; with
// `show` false they stay. False when the stack holds nothing.
bool gnShowErrorList(bool show);
