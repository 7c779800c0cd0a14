#pragma once

#include "source/Main/CommandRouter.h"

// Routes Edit > Delete, the Delete macro button and Edit > Delete All.
void RegisterDeleteCommands(zyl::CommandRouter &router);
