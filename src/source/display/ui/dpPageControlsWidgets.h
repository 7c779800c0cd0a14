#pragma once

#include "source/display/DispOptsPageControls.h"

class QWidget;

// The states of every check box of a page, by control id.
DispOptsPageControls dpReadPageChecks(const QWidget &page);
// Shows what a rule set: check states, enabled and shown controls.
void dpShowPageControls(QWidget &page, const DispOptsPageControls &controls);
