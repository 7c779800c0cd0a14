#pragma once

#include "Shared1/feedback/BusyAction.h"

#include <memory>

namespace zyl::feedback {

// The wait cursor while the program is busy.
class BusyHourglass : public BusyAction {
  public:
    BusyHourglass();
    BeginRoutine BeginFunction() const override;
    // Makes the cursor from before the begin current again.
    void End() override;

  private:
    static void Begin(BusyActionList list);

    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

} // namespace zyl::feedback
