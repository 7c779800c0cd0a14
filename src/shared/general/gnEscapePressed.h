#pragma once

#include <functional>

// True while the Escape key is held down. The ui layer installs a test that
// reads the key state without pumping events; none means never pressed.
extern std::function<bool()> gnEscapeKeyHook;

// -1 while the Escape key is held down at the moment of the call, else 0;
// long loops poll it between items to let the user abort.
int gnEscapePressed();
