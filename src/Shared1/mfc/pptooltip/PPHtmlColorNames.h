#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zyl {

// The colour names of tip texts with their colours: the HTML and CSS named
// colours, then the system colours read from the application's palette now.
std::vector<std::pair<std::string, std::uint32_t>> PPHtmlColorNames();

} // namespace zyl
