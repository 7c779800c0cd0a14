#include "shared/mfc/EGraphicsWindowRefreshPauser.h"

namespace zyl {

class EGraphicsWindowRefreshPauser::impl {
  public:
    impl() {
        if (Hooks().setPaused)
            Hooks().setPaused(true);
    }
    ~impl() {
        if (Hooks().setPaused)
            Hooks().setPaused(false);
        if (m_pending && Hooks().postRefresh)
            Hooks().postRefresh();
    }
    impl(const impl &) = delete;
    impl &operator=(const impl &) = delete;

    bool m_pending = false;
};

std::weak_ptr<EGraphicsWindowRefreshPauser::impl> &EGraphicsWindowRefreshPauser::SharedState() {
    static std::weak_ptr<impl> state;
    return state;
}
GraphicsRefreshHooks &EGraphicsWindowRefreshPauser::Hooks() {
    static GraphicsRefreshHooks hooks;
    return hooks;
}

EGraphicsWindowRefreshPauser::EGraphicsWindowRefreshPauser() : m_state(SharedState().lock()) {
    if (!m_state) {
        m_state = std::make_shared<impl>();
        SharedState() = m_state;
    }
}

EGraphicsWindowRefreshPauser::~EGraphicsWindowRefreshPauser() = default;

void EGraphicsWindowRefreshPauser::TakePendingRefreshes() {
    if (Hooks().takeQueuedRefreshes && Hooks().takeQueuedRefreshes())
        m_state->m_pending = true;
}

} // namespace zyl
