#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

// Status-bar help texts of dialog controls, keyed by (dialog id, control id):
// texts stored at run time first (an empty one too), then the program's
// built-in table; a dialog id below 1000 without an entry is looked up once
// more as id + 1000. Empty when none.
std::string LookupControlHelpText(int dialogId, int controlId);

// Stores the text for the pair; ignored unless both ids are positive.
void SetControlHelpText(int dialogId, int controlId, const std::string &text);

// Forgets the run-time text of the pair, so the built-in one shows again.
void RemoveControlHelpText(int dialogId, int controlId);

// The built-in text a control shows in any dialog that has none for it
// (dialog id 0 of the built-in table); empty when there is none.
std::string DefaultControlHelpText(int controlId);

// Reads a help-text table: one "dialog id<TAB>control id<TAB>text" a line;
// comment lines (#), blank lines and lines without two valid ids are skipped.
std::map<std::pair<int, int>, std::string> ParseControlHelpTexts(std::string_view table);

// The names the application services know the same table by.
inline std::string GetControlStatusText(int dialogId, int controlId) {
    return LookupControlHelpText(dialogId, controlId);
}
inline void SetControlStatusText(int dialogId, int controlId, const std::string &text) {
    SetControlHelpText(dialogId, controlId, text);
}
