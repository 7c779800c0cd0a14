#include "shared/mfc/ControlHelpText.h"

#include <map>
#include <utility>

namespace {
std::map<std::pair<int, int>, std::string> &Table() {
    static std::map<std::pair<int, int>, std::string> table;
    return table;
}
} // namespace

std::string LookupControlHelpText(int dialogId, int controlId) {
    const auto &table = Table();
    for (int id : {dialogId, dialogId + 1000}) {
        if (auto found = table.find({id, controlId}); found != table.end())
            return found->second;
        if (dialogId >= 1000)
            break;
    }
    return {};
}

void SetControlHelpText(int dialogId, int controlId, const std::string &text) {
    if (dialogId > 0 && controlId > 0)
        Table()[{dialogId, controlId}] = text;
}
