#pragma once

#include <memory>
#include <vector>

namespace zyl::dem {
class demrecord;
}

namespace zyl {

// Merges the DEMs at a cell size the user confirms; empty without DEMs or
// when the prompt is cancelled.
std::shared_ptr<dem::demrecord>
dmMergeDems(const std::vector<std::shared_ptr<dem::demrecord>> &a_dems, bool a_addToList);

} // namespace zyl
