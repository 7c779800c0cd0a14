#pragma once

// Whether a module switch scrolls the project explorer to the module's
// items; off until the user turns it on.
bool stGetScrollToModule();
void stSetScrollToModule(bool scroll);
