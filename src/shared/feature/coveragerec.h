#pragma once

#include "shared/feature/fline.h"

#include <memory>
#include <string>

namespace zyl {

namespace latlon {
class CovCoordSys;
}

// A map layer: its isolated points, its nodes and vertices, its name and the
// holder of its coordinate system.
class coveragerec {
  public:
    coveragerec();
    coveragerec(const coveragerec &) = delete;
    coveragerec &operator=(const coveragerec &) = delete;

    // The coverage itself without ownership, for objects that hold it through
    // shared pointers.
    std::shared_ptr<coveragerec> selfptr;
    std::shared_ptr<latlon::CovCoordSys> coordsys;
    fpointlisttype nodelist;
    fpointlisttype pointlist;
    std::string name;
};

} // namespace zyl
