#pragma once

#include "source/Main/CommandRouter.h"
#include "source/Main/UpdateRules.h"

#include <memory>

// Routes the tool commands of the Static Tools, Get Data and dynamic tool
// bars to the tool change, with their check marks.
void RegisterToolCommands(zyl::CommandRouter &router,
                          const std::shared_ptr<const zyl::UpdateRuleContext> &context);
