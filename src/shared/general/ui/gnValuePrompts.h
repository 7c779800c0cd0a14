#pragma once

#include "platform/mfc/CString.h"

#include <string>

class QWidget;

// Prompts for one value. Each answers true when the user pressed OK and only
// then writes the value back. The text forms take the title first, the
// number forms the prompt first. A cancelled flag, where given, is set to
// whether the user cancelled.
bool gnAskMeText(const char *title, const char *prompt, std::string &text, bool *cancelled);
bool gnGetStringFromUser(const char *title, const char *prompt, std::string &text, bool *cancelled);
bool gnAskMeCString(const char *title, const char *prompt, CString &text, bool *cancelled);
bool gnGetCStringFromUser(const char *title, const char *prompt, CString &text, bool *cancelled);
// The string is unchanged after Cancel.
bool gnGetStdStringFromUser(const char *title, const char *prompt, std::string &text,
                            bool &cancelled);

bool gnAskMeInt(int *value, int lower, int upper, const char *prompt, const char *title);
bool gnGetIntFromUser(int *value, int lower, int upper, const char *prompt, const char *title);

// Format flags 4 show at most `decimals` decimals with trailing zeros dropped;
// 0 shows exactly `decimals`. The owner is not used: prompts open over the
// main window.
bool gnAskMeDouble(double *value, int decimals, double lower, double upper, const char *prompt,
                   const char *title, QWidget *owner, int formatFlags);
bool gnAskMeDoubleForward(double *value, int decimals, double lower, double upper,
                          const char *prompt, const char *title, QWidget *owner, int formatFlags);
bool gnGetDoubleFromUser(double *value, int decimals, double lower, double upper,
                         const char *prompt, const char *title);
bool gnGetDoubleFromUserOwned(double *value, int decimals, double lower, double upper,
                              const char *prompt, const char *title, QWidget *owner);

// A box captioned with the application's name while the graphics window holds
// its redraw; answers the button pressed.
int gnMessageBox(QWidget *owner, const char *text, unsigned type);
// The same; the answer gets 1 for OK or Yes, 0 for Cancel or No, else the button.
int gnAskMessageBox(int kind, const char *text, unsigned type, int *answer);
