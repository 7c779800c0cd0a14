#pragma once

#include "source/display/DispOptsPageControls.h"

#include <functional>

class QWidget;

// The states of every check box of a page, by control id.
DispOptsPageControls dpReadPageChecks(const QWidget &page);
// Shows what a rule set: check states, enabled and shown controls.
void dpShowPageControls(QWidget &page, const DispOptsPageControls &controls);
// Reads the page's check boxes, runs the rule on them and shows the result.
void dpRunPageRule(QWidget &page, const std::function<void(DispOptsPageControls &)> &rule);
