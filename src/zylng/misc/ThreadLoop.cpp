#include "zylng/misc/ThreadLoop.h"

namespace zyl {

ThreadLoop::ThreadLoop() : m_impl(std::make_shared<impl>()) {}

ThreadLoop::ThreadLoop(const ThreadLoop &) : m_impl(std::make_shared<impl>()) {}

ThreadLoop &ThreadLoop::operator=(const ThreadLoop &) { return *this; }

ThreadLoop::~ThreadLoop() = default;

void ThreadLoop::SetRange(int32_t a_firstIndex, int32_t a_itemCount) {
    m_impl->firstIndex = a_firstIndex;
    m_impl->itemCount = a_itemCount;
}

void ThreadLoop::SetProgressCounter(std::atomic<int32_t> *a_counter) {
    m_impl->progressCounter = a_counter;
}

void ThreadLoop::RunRange(const std::atomic<bool> &a_stopRequested) {
    impl &state = *m_impl;
    std::atomic<int32_t> *counter = state.progressCounter;
    const int32_t itemCount = state.itemCount;
    // This thread is the counter's only writer.
    const int32_t doneBefore = counter ? counter->load(std::memory_order_relaxed) : 0;
    state.currentIndex = state.firstIndex;
    for (int32_t i = 0; i < itemCount; ++i) {
        // A failure elsewhere stops this range within a few hundred items.
        if (i % 256 == 0 && a_stopRequested.load(std::memory_order_relaxed))
            return;
        ProcessItem();
        ++state.currentIndex;
        if (counter)
            counter->store(doneBefore + i + 1, std::memory_order_relaxed);
    }
}

} // namespace zyl
