#pragma once

#include <string>

class QWidget;

// Switching, showing, filling and pairing the controls of a dialog by id.
// Each answers false and does nothing when the dialog has no such control.

// Enables or disables; a control already in that state is left alone.
bool EnableDlgItem(QWidget *dialog, int id, bool enable);
bool EnableDlgItemChar(QWidget *dialog, int id, char enable);
bool EnableDlgItemInt(QWidget *dialog, int id, int enable);
// A true flag disables.
bool DisableDlgItem(QWidget *dialog, int id, char disable);
bool EnableDlgItemOn(QWidget *dialog, int id);

bool ShowDlgItem(QWidget *dialog, int id, bool show);
bool ShowDlgItemInt(QWidget *dialog, int id, int show);
bool ShowDlgItemOn(QWidget *dialog, int id);

bool SetDlgItemTextChecked(QWidget *dialog, int id, const std::string &text);
// A numeric edit box takes the value (clamped, negative decimals keep its
// own); any other control shows it as text.
bool SetDlgItemDouble(QWidget *dialog, int id, double value, int decimals);
bool SetDlgItemIntValue(QWidget *dialog, int id, int value);

// Makes the two controls buddies of each other; false when either is missing.
bool LinkDlgItems(QWidget *dialog, int idA, int idB);
