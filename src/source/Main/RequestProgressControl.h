#pragma once

#include "Shared1/feedback/ProgressControl.h"

#include <functional>
#include <memory>

// The main graphics window's progress control, for the busy feedback: the
// window registers a provider while it exists, and RequestProgressControl
// (installed as feedback::ProgressControlHook) asks it.

using ProgressControlProvider = std::function<std::shared_ptr<zyl::feedback::ProgressControl>()>;
// An empty provider unregisters the window.
void SetProgressControlProvider(ProgressControlProvider provider);

// Stores the window's control in its argument; leaves it as it was when
// there is no window.
void RequestProgressControl(std::shared_ptr<zyl::feedback::ProgressControl> &control);

// Start-up: makes RequestProgressControl the feedback's progress-control hook.
void InstallProgressControlHook();
