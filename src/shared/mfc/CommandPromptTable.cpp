#include "shared/mfc/CommandPromptTable.h"

#include "shared/mfc/AppServices.h"

#include <map>

namespace {
std::map<int, std::string> &CustomCommandPrompts() {
    static std::map<int, std::string> prompts;
    return prompts;
}
} // namespace

void AddCommandPrompt(int commandId, const std::string &prompt) {
    CustomCommandPrompts()[commandId] = prompt;
}

bool FindCommandPrompt(int commandId, std::string &prompt) {
    if (IsAppClosing())
        return false;
    const auto found = CustomCommandPrompts().find(commandId);
    if (found == CustomCommandPrompts().end())
        return false;
    prompt = found->second;
    return true;
}
