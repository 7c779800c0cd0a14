#include "shared/view/vwProjectionKind.h"

#include <utility>

namespace {

vwProjectionKindProvider &Provider() {
    static vwProjectionKindProvider provider;
    return provider;
}

} // namespace

void vwSetProjectionKindProvider(vwProjectionKindProvider a_provider) {
    Provider() = std::move(a_provider);
}

int vwGetProjectionKind() { return Provider() ? Provider()() : vwPlanViewKind; }
