#pragma once

#include <memory>
#include <vector>

namespace zyl::feedback {

class BusyAction;
// The actions begun for one busy scope, in the order of their begin.
using BusyActionList = std::shared_ptr<std::vector<std::shared_ptr<BusyAction>>>;

// One kind of visible busy feedback (the hourglass, a progress bar).
class BusyAction {
  public:
    // Makes a new action of the class, does its begin work and appends it to
    // the list.
    using BeginRoutine = void (*)(BusyActionList);

    virtual ~BusyAction() = 0;
    virtual BeginRoutine BeginFunction() const = 0;
    // Undoes the begin work of this action.
    virtual void End() = 0;
};

inline BusyAction::~BusyAction() = default;

} // namespace zyl::feedback
