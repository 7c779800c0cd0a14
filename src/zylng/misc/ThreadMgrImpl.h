#pragma once

#include "zylng/misc/ThreadMgr.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace zyl {

class ThreadMgrImpl : public ThreadMgr {
  public:
    void SetLoopPrototype(std::shared_ptr<ThreadLoop> a_loop) override;
    void SetThreadCount(int32_t a_count) override;
    void Run(int32_t a_itemCount) override;
    void SetProgressObserver(std::shared_ptr<Observer> a_observer) override;
    std::vector<std::shared_ptr<ThreadLoop>> GetLoops() override;

  private:
    // Each counter on its own cache line: one writer each, read by the monitor.
    struct alignas(64) ProgressCounter {
        std::atomic<int32_t> done{0};
    };

    // What a worker thread runs; holding the loop keeps its clone alive.
    struct myThread {
        std::shared_ptr<ThreadLoop> loop;
        ThreadMgrImpl *manager;
        void operator()() const;
    };

    void SplitRanges(int32_t a_threadCount);
    void StartThreads();
    void MonitorProgress();
    void JoinThreads();
    int64_t ItemsDone() const;

    std::shared_ptr<ThreadLoop> m_prototype;
    std::shared_ptr<Observer> m_observer;
    int32_t m_threadCount = -1;
    int32_t m_itemCount = -1;
    std::vector<int32_t> m_startIndices;
    std::vector<int32_t> m_itemCounts;
    std::unique_ptr<ProgressCounter[]> m_progressCounters;
    std::vector<std::shared_ptr<ThreadLoop>> m_loops;
    std::vector<std::thread> m_threads;

    // Run control: a failed item stops the others and its exception is kept
    // for the caller; the monitor wakes when the last worker ends.
    alignas(64) std::atomic<bool> m_stopRequested{false};
    alignas(64) std::mutex m_mutex;
    std::condition_variable m_workerEnded;
    int32_t m_workersRunning = 0;
    std::exception_ptr m_failure;
};

} // namespace zyl
