#pragma once

#include "source/Main/CommandRouter.h"

// Registers the commands of the "&TIN" menu and the TINs item menu whose
// operations are in the program.
void RegisterTinCommands(zyl::CommandRouter &router);
