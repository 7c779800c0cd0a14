#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zyl::dem {

class demrecord;

// The program's DEMs in the order added, with at most one active DEM. Ids
// run 1, 2, 3, ... and start again at 1 once the list is empty.
std::shared_ptr<demrecord> AddDem(std::shared_ptr<demrecord> a_dem, bool a_withItem);
void SetActiveDem(const std::shared_ptr<demrecord> &a_dem);
std::shared_ptr<demrecord> GetActiveDem();
std::vector<std::shared_ptr<demrecord>> GetAllDems();
std::size_t DemCount();
void DeleteDem(std::int32_t a_id);
void DeleteAllDems();

} // namespace zyl::dem
