#include "Shared1/binary_io/GisToCoverageFactorySlot.h"

namespace zyl {

namespace {

std::shared_ptr<EGisToCoverageFactory> &Slot() {
    static std::shared_ptr<EGisToCoverageFactory> factory;
    return factory;
}

} // namespace

void SetGisToCoverageFactory(std::shared_ptr<EGisToCoverageFactory> a_factory) {
    Slot() = std::move(a_factory);
}

std::shared_ptr<EGisToCoverageFactory> GetGisToCoverageFactory() { return Slot(); }

} // namespace zyl
