#pragma once

namespace zyl {

// Abstract factory of the mappers that turn GIS layers into coverages.
class EGisToCoverageFactory {
  public:
    virtual ~EGisToCoverageFactory() = default;
};

} // namespace zyl
