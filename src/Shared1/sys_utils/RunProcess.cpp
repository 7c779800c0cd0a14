#include "Shared1/sys_utils/RunProcess.h"

#include "Shared1/sys_utils/CRedirect.h"

#include <condition_variable>
#include <mutex>

namespace zyl::sys_utils {

namespace {

class WaitedRun : public CRedirect {
  public:
    ~WaitedRun() override { TerminateChildProcess(false); }

    // True when the program ended within the time-out.
    bool WaitForEnd(std::chrono::milliseconds timeout) {
        std::unique_lock lock(m_endMutex);
        return m_ended.wait_for(lock, timeout, [this] { return m_hasEnded; });
    }

  protected:
    void OnChildEnded() override {
        std::lock_guard lock(m_endMutex);
        m_hasEnded = true;
        m_ended.notify_all();
    }

  private:
    std::mutex m_endMutex;
    std::condition_variable m_ended;
    bool m_hasEnded = false;
};

} // namespace

RunOutcome RunProcess(const std::vector<std::string> &arguments, const std::string &workingFolder,
                      std::chrono::milliseconds timeout, int &exitCode) {
    WaitedRun run;
    if (!run.StartChildProcess(arguments, workingFolder.c_str(), 0))
        return RunOutcome::NotStarted;
    if (!run.WaitForEnd(timeout)) {
        run.TerminateChildProcess(true);
        return RunOutcome::TimedOut;
    }
    run.TerminateChildProcess(false);
    exitCode = run.ChildExitCode();
    return RunOutcome::Ended;
}

} // namespace zyl::sys_utils
