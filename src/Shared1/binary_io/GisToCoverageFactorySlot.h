#pragma once

#include <memory>

namespace zyl {

class EGisToCoverageFactory;

// The process-wide GIS-to-coverage factory: filled once at start-up, read by
// the shape-mapping code; empty until set.
void SetGisToCoverageFactory(std::shared_ptr<EGisToCoverageFactory> a_factory);
std::shared_ptr<EGisToCoverageFactory> GetGisToCoverageFactory();

} // namespace zyl
