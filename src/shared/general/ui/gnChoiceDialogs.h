#pragma once

#include "platform/mfc/CString.h"

#include <string>
#include <vector>

// Two options as radio buttons: true on OK (the choice gets 0 or 1) and at
// once while prompts are suppressed (the choice keeps its value); false on
// Cancel, leaving the choice.
bool gnAskRadioChoiceImpl(const char *title, const char *option1, const char *option2, int *choice,
                          const char *question, int hideCancel);
bool gnAskRadioChoice(const char *title, const char *option1, const char *option2, int *choice,
                      const char *question, int hideCancel);

// One of a list of entries: true on OK, with the index of the chosen entry
// (-1 when none is selected); the index is shown first.
bool gnChooseFromListImpl(const char *title, const char *prompt,
                          const std::vector<std::string> &items, int *index);
bool gnChooseFromList(const char *title, const char *prompt, const std::vector<std::string> &items,
                      int *index);
bool gnChooseFromObjectList(const char *title, const char *prompt,
                            const std::vector<CString> &items, int *index);
