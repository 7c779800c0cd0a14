#include "shared/etree/ItemNames.h"

#include "Shared1/util/GuidText.h"
#include "platform/mfc/Uuid.h"
#include "shared/general/gen_messages.h"

#include <algorithm>
#include <string_view>

namespace ProjectTree {

namespace {

constexpr char itemNamesInvalidChars[] = "/\\!*?\"<>|";

std::string itemNamesInvalidCharRow(int a_indent) {
    std::string row(a_indent, ' ');
    for (const char *c = itemNamesInvalidChars; *c; ++c) {
        if (c != itemNamesInvalidChars)
            row += "  ";
        row += *c;
    }
    return row;
}

} // namespace

int RemoveInvalidNameChars(std::string &a_name) {
    const auto end = std::remove_if(a_name.begin(), a_name.end(), [](char c) {
        return std::string_view(itemNamesInvalidChars).find(c) != std::string::npos;
    });
    const int removed = int(a_name.end() - end);
    a_name.erase(end, a_name.end());
    return removed;
}

bool ValidateName(std::string &a_name) {
    RemoveInvalidNameChars(a_name);
    if (a_name.find_first_not_of(' ') != std::string::npos)
        return true;
    GUID guid{};
    UuidCreate(&guid);
    a_name = gnGuidToText(guid);
    return false;
}

// Built by appends: the optimiser warns falsely on long chains of +.
void WarnInvalidCharsRemoved() {
    std::string text = "You have entered one or more of the following invalid characters:\n\n";
    text += itemNamesInvalidCharRow(30);
    text += "\n\n";
    text.append(21, ' ');
    text += "All invalid characters will be removed";
    gnShowMessage(gnMessageWarning, text, false);
}

void WarnNameAllInvalid() {
    std::string text(3, ' ');
    text += "The entire name is composed of the following invalid characters:\n\n";
    text += itemNamesInvalidCharRow(24);
    text += "\n\n";
    text.append(18, ' ');
    text += "Please provide a different entry";
    gnShowMessage(gnMessageWarning, text, false);
}

} // namespace ProjectTree
