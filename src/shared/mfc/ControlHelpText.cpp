#include "shared/mfc/ControlHelpText.h"

#include "ControlHelpTexts.h"

#include <charconv>

namespace {
using HelpTable = std::map<std::pair<int, int>, std::string>;

HelpTable &RunTimeTable() {
    static HelpTable table;
    return table;
}

const HelpTable &BuiltInTable() {
    static const HelpTable table = ParseControlHelpTexts(yvd_build::kControlHelpTexts);
    return table;
}

bool ReadId(std::string_view field, int &id) {
    const char *end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, id);
    return error == std::errc() && stop == end;
}

const std::string *Find(const HelpTable &table, int dialogId, int controlId) {
    const auto found = table.find({dialogId, controlId});
    return found == table.end() ? nullptr : &found->second;
}
} // namespace

std::string LookupControlHelpText(int dialogId, int controlId) {
    for (int id : {dialogId, dialogId + 1000}) {
        if (const std::string *text = Find(RunTimeTable(), id, controlId))
            return *text;
        // Dialog id 0 holds the defaults, which are no dialog's own texts.
        if (const std::string *text = id > 0 ? Find(BuiltInTable(), id, controlId) : nullptr)
            return *text;
        if (dialogId >= 1000)
            break;
    }
    return {};
}

void SetControlHelpText(int dialogId, int controlId, const std::string &text) {
    if (dialogId > 0 && controlId > 0)
        RunTimeTable()[{dialogId, controlId}] = text;
}

void RemoveControlHelpText(int dialogId, int controlId) {
    RunTimeTable().erase({dialogId, controlId});
}

std::string DefaultControlHelpText(int controlId) {
    const std::string *text = Find(BuiltInTable(), 0, controlId);
    return text ? *text : std::string();
}

HelpTable ParseControlHelpTexts(std::string_view table) {
    HelpTable texts;
    while (!table.empty()) {
        const size_t end = table.find_first_of("\r\n");
        std::string_view line = table.substr(0, end);
        table = end == std::string_view::npos ? std::string_view() : table.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        const size_t first = line.find('\t');
        const size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
        int dialogId = 0;
        int controlId = 0;
        if (second == std::string_view::npos || !ReadId(line.substr(0, first), dialogId) ||
            !ReadId(line.substr(first + 1, second - first - 1), controlId))
            continue;
        texts[{dialogId, controlId}] = std::string(line.substr(second + 1));
    }
    return texts;
}
