#pragma once

#include "Shared1/latlon/NodeCoordSys.h"

#include <cstddef>
#include <memory>
#include <string>

namespace zyl {
class coveragerec;
}

namespace zyl::latlon {

// The holder of a coverage. Its points are the coverage's isolated points,
// then its nodes and vertices, each list from head to tail.
class CovCoordSys : public NodeCoordSys {
  public:
    // The coverage's pointer to itself, which does not own it.
    explicit CovCoordSys(std::shared_ptr<coveragerec> a_coverage);
    ~CovCoordSys() override;

    std::string Description() override;
    void CoordsChanged() override;
    void SaveNativeCoords() override;
    void RestoreNativeCoords() override;
    void TransformCoords(const std::shared_ptr<transformer::Points> &a_transform) override;

  private:
    auto PointWalk();
    std::size_t PointCount() const;

    std::shared_ptr<coveragerec> m_coverage;
};

} // namespace zyl::latlon
