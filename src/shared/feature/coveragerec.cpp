#include "shared/feature/coveragerec.h"

#include "Shared1/latlon/CovCoordSys.h"

namespace zyl {

coveragerec::coveragerec() : selfptr(this, [](coveragerec *) {}) {
    coordsys = std::make_shared<latlon::CovCoordSys>(selfptr);
}

} // namespace zyl
