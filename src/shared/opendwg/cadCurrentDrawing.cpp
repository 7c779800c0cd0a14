#include "shared/opendwg/cadCurrentDrawing.h"

#include <utility>

namespace {

std::shared_ptr<zyl::EOpenDWG> &Current() {
    static std::shared_ptr<zyl::EOpenDWG> current;
    return current;
}

} // namespace

std::shared_ptr<zyl::EOpenDWG> cadGetCurrent() { return Current(); }

void cadSetCurrent(std::shared_ptr<zyl::EOpenDWG> a_drawing) { Current() = std::move(a_drawing); }
