#pragma once

#include "Shared1/feedback/BusyAction.h"
#include "Shared1/feedback/FeedbackHooks.h"
#include "Shared1/util/ScopeAction.h"
#include "Shared1/util/SharedPtr.h"
#include "Shared1/util/SignalObject.h"

#include <memory>

namespace zyl::feedback {

// The signal that long operations raise while they run. It draws nothing
// itself: each registered action kind makes a fresh action per busy scope,
// and the outermost scope's actions are ended when it closes.
class BusySignal : public util::SignalObject<BusySignal, BusyActionList>,
                   public util::SharedPtr<BusySignal> {
  public:
    using ActionList = BusyActionList;

    // Registers the prototype's kind (only its begin routine is kept); kinds
    // begin in the order of registration.
    void AddAction(const BusyAction &prototype);
};

// The busy scope; its Count is the busy depth.
using BusyScope = util::ScopeAction<BusySignal, BusyActionList>;

// The process-wide busy signal, with the hourglass registered.
std::shared_ptr<BusySignal> GetBusySignal();

// Ends and removes the actions of the list, last begun first.
void EndActions(BusySignal::ActionList list);

} // namespace zyl::feedback

// Raised from many files: instantiated once, in BusySignal.cpp.
extern template class zyl::util::SignalObject<zyl::feedback::BusySignal,
                                              zyl::feedback::BusyActionList>;

template <>
struct zyl::util::ScopeActionArg<zyl::feedback::BusySignal, zyl::feedback::BusyActionList> {
    static zyl::feedback::BusyActionList Make() {
        return std::make_shared<zyl::feedback::BusyActionList::element_type>();
    }
};
