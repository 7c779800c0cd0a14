#include "Shared1/mfc/controls/ControlClock.h"

#include <QTimer>

#include <chrono>
#include <map>
#include <memory>

namespace zyl::mfc {

namespace {

class SystemClock : public ControlClock {
  public:
    std::int64_t NowMs() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    int StartTimer(int periodMs, std::function<void()> tick) override {
        auto timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, std::move(tick));
        timer->start(periodMs);
        m_timers[++m_lastHandle] = std::move(timer);
        return m_lastHandle;
    }
    void StopTimer(int handle) override {
        auto found = m_timers.find(handle);
        if (found == m_timers.end())
            return;
        // A tick may stop its own timer: the timer goes once its signal is done.
        found->second->stop();
        found->second.release()->deleteLater();
        m_timers.erase(found);
    }

  private:
    std::map<int, std::unique_ptr<QTimer>> m_timers;
    int m_lastHandle = 0;
};

} // namespace

ControlClock &SystemControlClock() {
    static SystemClock clock;
    return clock;
}

} // namespace zyl::mfc
