#include "shared/general/GeneralCallbacks.h"

#include <utility>

namespace zyl::general {

namespace {

std::shared_ptr<Callbacks> &Slot() {
    static std::shared_ptr<Callbacks> callbacks;
    return callbacks;
}

} // namespace

std::shared_ptr<Callbacks> GetCallbacks() { return Slot(); }

void SetCallbacks(std::shared_ptr<Callbacks> callbacks) { Slot() = std::move(callbacks); }

} // namespace zyl::general
