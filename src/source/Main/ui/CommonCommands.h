#pragma once

#include "source/Main/CommandRouter.h"
#include "source/Main/UpdateRules.h"

#include <memory>

class CMainYVDFrame;

// Registers the commands every module shares: the File, Edit, Display,
// Window and Help menus, the module, tool, macro and bar buttons. The frame
// may be null where only the routing is looked at.
void RegisterCommonCommands(zyl::CommandRouter &router,
                            std::shared_ptr<const zyl::UpdateRuleContext> context,
                            CMainYVDFrame *frame);

// The refresh tail as the program runs it.
void RunCommandTailStep(const zyl::CommandTailStep &step);
