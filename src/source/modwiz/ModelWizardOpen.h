#pragma once

#include <functional>

// Whether a modelling wizard is open; the wizards install the answer (none:
// closed).
bool IsModelWizardOpen();
std::function<bool()> &IsModelWizardOpenHook();
