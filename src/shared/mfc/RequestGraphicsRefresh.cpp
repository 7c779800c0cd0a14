#include "shared/mfc/RequestGraphicsRefresh.h"

#include "shared/mfc/EGraphicsWindowRefreshPauser.h"

void RequestGraphicsRefresh() {
    if (const auto &post = zyl::EGraphicsWindowRefreshPauser::Hooks().postRefresh)
        post();
}
