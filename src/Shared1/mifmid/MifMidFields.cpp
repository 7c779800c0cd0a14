#include "Shared1/mifmid/MifMidFields.h"

namespace zyl {

void ExtractMifMidString(std::string &a_text, std::string &a_value) {
    a_value.clear();
    if (a_text.empty() || a_text.front() != '"') {
        const std::size_t comma = a_text.find(',');
        if (comma == std::string::npos) {
            a_value.swap(a_text);
            a_text.clear();
        } else {
            a_value = a_text.substr(0, comma);
            a_text.erase(0, comma + 1);
        }
        return;
    }
    std::size_t at = a_text.find_first_not_of('"');
    while (at < a_text.size()) {
        if (a_text[at] == '"') {
            if (at + 1 < a_text.size() && a_text[at + 1] == '"') {
                a_value += '"';
                at += 2;
                continue;
            }
            break; // the closing quote
        }
        a_value += a_text[at++];
    }
    a_text.erase(0, at < a_text.size() ? at + 1 : a_text.size());
}

void SplitMidRow(std::string_view a_row, char a_delimiter,
                 std::vector<std::string_view> &a_fields) {
    a_fields.clear();
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < a_row.size(); ++at) {
        if (a_row[at] == '"') {
            quoted = !quoted;
        } else if (a_row[at] == a_delimiter && !quoted) {
            a_fields.push_back(a_row.substr(start, at - start));
            start = at + 1;
        }
    }
    a_fields.push_back(a_row.substr(start));
}

} // namespace zyl
