#include "Shared1/errorstack/ErrorStackPauser.h"

#include "Shared1/errorstack/ErrorStack.h"

namespace zyl {

ErrorStackPauser::ErrorStackPauser(bool pause) : m_paused(pause) {
    if (m_paused)
        ErrorStack::Instance().Pause();
}

ErrorStackPauser::~ErrorStackPauser() {
    if (m_paused)
        ErrorStack::Instance().Resume();
}

} // namespace zyl
