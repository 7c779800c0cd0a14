#include "shared/general/gnEscapePressed.h"

std::function<bool()> gnEscapeKeyHook;

int gnEscapePressed() { return gnEscapeKeyHook && gnEscapeKeyHook() ? -1 : 0; }
