#include "shared/general/gnProgressScope.h"

#include <new>

gnProgressScope::~gnProgressScope() { End(); }

void gnProgressScope::Start() {
    if (m_scope)
        return;
    try {
        m_scope = std::make_unique<zyl::feedback::BusyScope>(zyl::feedback::GetBusySignal());
    } catch (const std::bad_alloc &) {
    }
}

void gnProgressScope::End() { m_scope.reset(); }
