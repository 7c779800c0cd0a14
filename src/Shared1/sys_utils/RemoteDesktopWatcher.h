#pragma once

#include <atomic>

namespace zyl::sys_utils {

// Notices that the graphics window's OpenGL context was lost, so that the
// frame rebuilds the window at the next command. A Linux desktop sends no
// reconnect event: the graphics window reports a context it cannot make
// current.
class RemoteDesktopWatcher {
  public:
    static RemoteDesktopWatcher &Get();

    // True: the watcher runs (it needs no thread of its own).
    bool Start() { return true; }
    void ReportLostContext() { m_reconnected = true; }
    // True once after each report; clears it.
    bool TakeReconnected() { return m_reconnected.exchange(false); }

  private:
    std::atomic<bool> m_reconnected{false};
};

} // namespace zyl::sys_utils
