#include "shared/view/vwProjectionKind.h"

#include "shared/view/vwViewTransform.h"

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
    if (const vwViewServices *services = vwCurrentViewServices())
        return services->ProjectionKind();
    return ProjectionKindProvider() ? ProjectionKindProvider()() : vwPlanViewKind;
}
