#pragma once

#include <memory>

namespace zyl {
class CommandRouter;
struct UpdateRuleContext;
} // namespace zyl

// File > Print, the Print button, File > Page Setup and Edit > Copy To
// Clipboard: the main view drawn again for the printer or the clipboard.
void RegisterOutputCommands(zyl::CommandRouter &router,
                            const std::shared_ptr<const zyl::UpdateRuleContext> &context);
