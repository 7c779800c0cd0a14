#include "Shared1/feedback/BusySignal.h"

#include "Shared1/feedback/BusyHourglass.h"

#include <sstream>

template class zyl::util::SignalObject<zyl::feedback::BusySignal, zyl::feedback::BusyActionList>;

namespace zyl::feedback {

void BusySignal::AddAction(const BusyAction &prototype) {
    BeginSignal.connect(prototype.BeginFunction());
    // Connected once per kind; the runs after the first find the list empty.
    EndSignal.connect(&EndActions);
}

std::shared_ptr<BusySignal> GetBusySignal() {
    static bool firstCall = true;
    if (firstCall) {
        firstCall = false;
        BusySignal::Instance()->AddAction(BusyHourglass());
    }
    return BusySignal::Instance();
}

void EndActions(BusySignal::ActionList list) {
    for (;;) {
        if (TraceStream)
            *TraceStream << "EndS58.";
        if (list->empty())
            return;
        list->back()->End();
        if (!list->empty())
            list->pop_back();
    }
}

} // namespace zyl::feedback
