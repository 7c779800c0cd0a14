#include "Shared1/feedback/BusyHourglass.h"

#include "Shared1/feedback/FeedbackHooks.h"

#include <sstream>

namespace zyl::feedback {

struct BusyHourglass::Impl {
    Cursor savedCursor = 0;
};

BusyHourglass::BusyHourglass() : m_impl(std::make_shared<Impl>()) {}

BusyAction::BeginRoutine BusyHourglass::BeginFunction() const { return &BusyHourglass::Begin; }

void BusyHourglass::Begin(BusyActionList list) {
    auto hourglass = std::make_shared<BusyHourglass>();
    if (TraceStream)
        *TraceStream << "Begin51.";
    else if (WaitCursorHook)
        hourglass->m_impl->savedCursor = WaitCursorHook();
    list->push_back(hourglass);
    if (CursorChangedHook)
        CursorChangedHook();
}

void BusyHourglass::End() {
    if (TraceStream) {
        *TraceStream << "EndCall46.";
        return;
    }
    if (RestoreCursorHook)
        RestoreCursorHook(m_impl->savedCursor);
    if (CursorChangedHook)
        CursorChangedHook();
}

} // namespace zyl::feedback
