#pragma once

#include <string>

// Status-bar help texts of dialog controls, keyed by (dialog id, control id).
// A stored text, an empty one too, is found as it is; a dialog id below 1000
// without an entry is looked up once more as id + 1000. Empty when none.
std::string LookupControlHelpText(int dialogId, int controlId);

// Stores the text for the pair; ignored unless both ids are positive.
void SetControlHelpText(int dialogId, int controlId, const std::string &text);
