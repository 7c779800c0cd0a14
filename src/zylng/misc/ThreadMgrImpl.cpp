#include "zylng/misc/ThreadMgrImpl.h"

#include "zylng/misc/ZyEnsure.h"

#include <algorithm>
#include <chrono>

namespace zyl {

std::shared_ptr<ThreadMgr> ThreadMgr::New() { return std::make_shared<ThreadMgrImpl>(); }

void ThreadMgrImpl::SetLoopPrototype(std::shared_ptr<ThreadLoop> a_loop) {
    m_prototype = std::move(a_loop);
}

void ThreadMgrImpl::SetThreadCount(int32_t a_count) { m_threadCount = a_count; }

void ThreadMgrImpl::SetProgressObserver(std::shared_ptr<Observer> a_observer) {
    m_observer = std::move(a_observer);
}

std::vector<std::shared_ptr<ThreadLoop>> ThreadMgrImpl::GetLoops() { return m_loops; }

void ThreadMgrImpl::Run(int32_t a_itemCount) {
    ZY_ENSURE_TRUE_VOID(m_prototype);
    m_itemCount = std::max(a_itemCount, 0);
    if (m_threadCount < 1)
        m_threadCount = std::max(static_cast<int32_t>(std::thread::hardware_concurrency()) - 1, 1);
    SplitRanges(m_threadCount);

    m_loops.clear();
    for (int32_t i = 0; i < m_threadCount; ++i) {
        std::shared_ptr<ThreadLoop> loop = m_prototype->Clone();
        loop->SetRange(m_startIndices[i], m_itemCounts[i]);
        loop->SetProgressCounter(&m_progressCounters[i].done);
        m_loops.push_back(std::move(loop));
    }

    m_stopRequested = false;
    m_failure = nullptr;
    m_workersRunning = 0;
    try {
        StartThreads();
        MonitorProgress();
    } catch (...) {
        m_stopRequested = true;
        JoinThreads();
        throw;
    }
    JoinThreads();
    if (m_failure)
        std::rethrow_exception(m_failure);
}

// Every thread but the last takes q + 1 items, the last what remains; threads
// whose start lies at n or beyond take none.
void ThreadMgrImpl::SplitRanges(int32_t a_threadCount) {
    const int64_t n = m_itemCount;
    const int64_t q = n / a_threadCount;
    m_startIndices.assign(a_threadCount, 0);
    m_itemCounts.assign(a_threadCount, 0);
    m_progressCounters = std::make_unique<ProgressCounter[]>(a_threadCount);
    for (int32_t i = 0; i < a_threadCount; ++i) {
        const int64_t start = std::min<int64_t>(i * (q + 1), n);
        m_startIndices[i] = static_cast<int32_t>(start);
        m_itemCounts[i] = static_cast<int32_t>(std::min(q + 1, n - start));
    }
}

void ThreadMgrImpl::StartThreads() {
    m_threads.clear();
    for (const std::shared_ptr<ThreadLoop> &loop : m_loops) {
        {
            std::lock_guard lock(m_mutex);
            ++m_workersRunning;
        }
        try {
            m_threads.emplace_back(myThread{loop, this});
        } catch (...) {
            std::lock_guard lock(m_mutex);
            --m_workersRunning;
            throw;
        }
    }
}

void ThreadMgrImpl::myThread::operator()() const {
    try {
        loop->RunRange(manager->m_stopRequested);
    } catch (...) {
        manager->m_stopRequested = true;
        std::lock_guard lock(manager->m_mutex);
        if (!manager->m_failure)
            manager->m_failure = std::current_exception();
    }
    std::lock_guard lock(manager->m_mutex);
    // The monitor waits for the last worker; earlier ends would only wake it.
    if (--manager->m_workersRunning == 0)
        manager->m_workerEnded.notify_all();
}

int64_t ThreadMgrImpl::ItemsDone() const {
    int64_t sum = 0;
    for (size_t i = 0; i < m_threads.size(); ++i)
        sum += m_progressCounters[i].done.load(std::memory_order_relaxed);
    return sum;
}

// Reports 0.01 at once, then a further 0.01 for every n / 100 items done,
// polling every 100 ms; the end of the last worker wakes the poll early.
void ThreadMgrImpl::MonitorProgress() {
    double fraction = 0.01;
    if (m_observer)
        m_observer->ReportProgress(fraction);
    const int64_t step = m_itemCount / 100;
    int64_t threshold = step;
    for (;;) {
        const int64_t done = ItemsDone();
        while (done >= threshold && fraction < 1.0) {
            fraction += 0.01;
            if (m_observer)
                m_observer->ReportProgress(fraction);
            threshold += step;
        }
        if (fraction >= 1.0)
            return;
        std::unique_lock lock(m_mutex);
        m_workerEnded.wait_for(lock, std::chrono::milliseconds(100),
                               [this] { return m_workersRunning == 0; });
        if (m_failure)
            return;
    }
}

void ThreadMgrImpl::JoinThreads() {
    for (std::thread &thread : m_threads)
        if (thread.joinable())
            thread.join();
}

} // namespace zyl
