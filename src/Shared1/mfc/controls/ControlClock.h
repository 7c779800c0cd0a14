#pragma once

#include <cstdint>
#include <functional>

namespace zyl::mfc {

// Time and repeating timers as the controls see them, so that tests can run
// a control's timers on a clock of their own.
class ControlClock {
  public:
    virtual ~ControlClock() = default;
    // Milliseconds since a fixed start.
    virtual std::int64_t NowMs() = 0;
    // Calls tick every periodMs until the timer is stopped; the handle is
    // never 0.
    virtual int StartTimer(int periodMs, std::function<void()> tick) = 0;
    // Stopping handle 0 or a stopped timer does nothing.
    virtual void StopTimer(int handle) = 0;
};

// The system's monotonic clock and Qt's timers.
ControlClock &SystemControlClock();

} // namespace zyl::mfc
