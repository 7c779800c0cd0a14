#pragma once

#include "Shared1/latlon/LaCoordinateSystem.h"

#include <memory>

namespace zyl {

class LaICoordSys;

// While it lives, the system of a data object is the current one of the
// conversion object; the previous one comes back when it ends. Nobody is
// told of either change: the display does not follow such a short switch.
class LaTempCoordSys {
  public:
    // An object without a system changes nothing.
    explicit LaTempCoordSys(std::shared_ptr<LaICoordSys> a_system);
    ~LaTempCoordSys();
    LaTempCoordSys(const LaTempCoordSys &) = delete;
    LaTempCoordSys &operator=(const LaTempCoordSys &) = delete;

  private:
    std::shared_ptr<LaICoordSys> m_system;
    LaCoordinateSystem m_previous;
};

} // namespace zyl
