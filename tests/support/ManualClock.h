#pragma once

#include "Shared1/mfc/controls/ControlClock.h"

#include <map>

namespace yvd_test {

// A control clock that moves only when the test advances it; timers due on
// the way tick in time order.
class ManualClock : public zyl::mfc::ControlClock {
  public:
    std::int64_t NowMs() override { return m_now; }
    int StartTimer(int periodMs, std::function<void()> tick) override {
        m_timers[++m_lastHandle] = Timer{periodMs, m_now + periodMs, std::move(tick)};
        return m_lastHandle;
    }
    void StopTimer(int handle) override { m_timers.erase(handle); }

    void Advance(std::int64_t ms) {
        const std::int64_t end = m_now + ms;
        for (;;) {
            auto next = m_timers.end();
            for (auto at = m_timers.begin(); at != m_timers.end(); ++at)
                if (at->second.due <= end &&
                    (next == m_timers.end() || at->second.due < next->second.due))
                    next = at;
            if (next == m_timers.end())
                break;
            m_now = next->second.due;
            next->second.due += next->second.period;
            // The tick may stop its own timer.
            const std::function<void()> tick = next->second.tick;
            tick();
        }
        m_now = end;
    }
    bool HasTimers() const { return !m_timers.empty(); }

  private:
    struct Timer {
        int period;
        std::int64_t due;
        std::function<void()> tick;
    };
    std::map<int, Timer> m_timers;
    int m_lastHandle = 0;
    std::int64_t m_now = 1000;
};

} // namespace yvd_test
