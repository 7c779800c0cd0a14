#pragma once

#include <functional>

// The drainage units dialog, installed by its window once it exists: it may
// change the drainage area unit and convert the minimum accumulation shown.
// True on OK; without the dialog nothing runs and the answer is false.
std::function<bool()> &flEditDrainUnitsHook();
bool flEditDrainUnits();
