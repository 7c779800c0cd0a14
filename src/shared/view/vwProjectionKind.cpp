#include "shared/view/vwProjectionKind.h"

#include <utility>

namespace {

vwProjectionKindProvider &ProjectionKindProvider() {
    static vwProjectionKindProvider provider;
    return provider;
}

} // namespace

void vwSetProjectionKindProvider(vwProjectionKindProvider a_provider) {
    ProjectionKindProvider() = std::move(a_provider);
}

int vwGetProjectionKind() {
    return ProjectionKindProvider() ? ProjectionKindProvider()() : vwPlanViewKind;
}
