#pragma once
// The online map sources the program can load: GDAL WMS or TMS definitions by
// display name, read from a definitions file. A source without a definition
// is not offered.
#include <string>
#include <vector>

namespace zyl::Image2 {

// The definitions file; the program's "OnlineMapSources.xml" unless set.
std::string &OnlineSourceFilePath();
// The display names of the defined sources, in file order; empty when the
// file is missing or unreadable.
std::vector<std::string> GetAvailableOnlineSourceList();
// The GDAL definition of the source whose name equals the name without
// regard to case; empty when there is none.
std::string OnlineSourceDefinition(const std::string &name);

} // namespace zyl::Image2
