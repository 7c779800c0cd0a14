#include "Shared1/filesystem/FileDialogFilter.h"

#include <algorithm>

namespace zyl_filesystem {

std::string FileDialogFilter(const char *barFilter) {
    std::string filter = barFilter ? barFilter : "";
    std::replace(filter.begin(), filter.end(), '|', '\0');
    return filter;
}

std::vector<std::pair<std::string, std::string>> FileDialogFilterPairs(const char *barFilter) {
    std::vector<std::string> parts;
    std::string part;
    for (const char *c = barFilter ? barFilter : ""; *c; ++c) {
        if (*c == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += *c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty())
            break;
        pairs.emplace_back(parts[i], parts[i + 1]);
    }
    return pairs;
}

} // namespace zyl_filesystem
