#include "Shared1/mfc/pptooltip/PPTipClock.h"

#include <QTimer>

namespace zyl {

CPPTipQtClock::~CPPTipQtClock() {
    for (auto &[id, timer] : m_timers)
        delete timer;
}

void CPPTipQtClock::Start(int id, int periodMs) {
    QTimer *&timer = m_timers[id];
    if (!timer) {
        timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [this, id] { Fire(id); });
    }
    timer->start(periodMs);
}

void CPPTipQtClock::Kill(int id) {
    if (const auto found = m_timers.find(id); found != m_timers.end())
        found->second->stop();
}

} // namespace zyl
