#pragma once

#include <QObject>

#include <functional>
#include <map>

class QTimer;

namespace zyl {

// The tip window's timers by id; tests replace it to run time by hand.
class CPPTipClock {
  public:
    virtual ~CPPTipClock() = default;
    // Restarts the timer: it fires every period until killed.
    virtual void Start(int id, int periodMs) = 0;
    virtual void Kill(int id) = 0;
    void SetHandler(std::function<void(int id)> handler) { m_handler = std::move(handler); }

  protected:
    void Fire(int id) const {
        if (m_handler)
            m_handler(id);
    }

  private:
    std::function<void(int)> m_handler;
};

// The clock of the running program, on QTimers.
class CPPTipQtClock : public CPPTipClock {
  public:
    ~CPPTipQtClock() override;
    void Start(int id, int periodMs) override;
    void Kill(int id) override;

  private:
    std::map<int, QTimer *> m_timers;
};

} // namespace zyl
