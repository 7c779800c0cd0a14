#pragma once

#include <functional>
#include <string>

// The unit system whose labels the dialogs show: the active hydrologic
// model's options install the hook.
enum class UnitsLabelSystem { None, English, Metric, OrangeCountyRational };
std::function<UnitsLabelSystem()> &UnitsLabelSystemHook();

// For a static control whose id lies in a unit-label range, sets the text to
// the unit in parentheses and answers true; false otherwise.
bool GetUnitsLabelForControl(int controlId, std::string &text);
