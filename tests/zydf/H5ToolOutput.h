#pragma once

#include "support/ToolRun.h"

#include <regex>
#include <string>
#include <vector>

namespace yvd_test {

// Runs one of HDF5's command-line tools (h5dump, h5ls) and returns what it
// printed on standard output; the file's addresses are blanked, since they
// depend on the library's allocation and not on the layout.
inline std::string H5ToolOutput(const std::vector<std::string> &arguments) {
    std::string output = RunTool(arguments).output;
    output = std::regex_replace(output, std::regex("OFFSET [0-9]+"), "OFFSET _");
    output = std::regex_replace(output, std::regex("Address: [0-9]+"), "Address: _");
    output = std::regex_replace(output, std::regex("Location:  *[0-9:]+"), "Location: _");
    return output;
}

// h5ls -rv's description of the dataset at path (from the root, without the
// leading "/"): "{extents/maxima} chunk {chunks} deflate level, type", with
// "contiguous" for an unchunked dataset and no deflate part without the filter.
inline std::string H5LsLayout(const std::string &listing, const std::string &path) {
    const size_t start = listing.find("\n/" + path + " ");
    if (start == std::string::npos)
        return "missing";
    const size_t end = listing.find("\n/", start + 1);
    const std::string block = listing.substr(start, end - start);
    std::smatch match;
    std::string layout;
    if (std::regex_search(block, match, std::regex(R"(Dataset (\{[^}]*\}))")))
        layout = match[1].str() + " ";
    if (std::regex_search(block, match, std::regex(R"(Chunks:\s+(\{[^}]*\}))")))
        layout += "chunk " + match[1].str();
    else
        layout += "contiguous";
    if (std::regex_search(block, match, std::regex(R"(Filter-0:\s+deflate-1 OPT \{(\d+)\})")))
        layout += " deflate " + match[1].str();
    if (std::regex_search(block, match, std::regex(R"(Type:\s+([^\n]*))")))
        layout += ", " + match[1].str();
    return layout;
}

} // namespace yvd_test
