#include "shared/general/General2Callbacks.h"

namespace zyl::general2 {

MessageBeginEnd::MessageBeginEnd() { m_pauser.TakePendingRefreshes(); }

std::shared_ptr<general::MessageBeginEnd> Callbacks::NewMessageBeginEnd() {
    return std::make_shared<MessageBeginEnd>();
}

void Callbacks::Install() {
    if (!general::GetCallbacks())
        general::SetCallbacks(std::make_shared<Callbacks>());
}

} // namespace zyl::general2
