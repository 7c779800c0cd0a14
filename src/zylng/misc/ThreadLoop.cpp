#include "zylng/misc/ThreadLoop.h"

#include <algorithm>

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

void ThreadLoop::ProcessItems(int32_t a_count) {
    for (int32_t i = 0; i < a_count; ++i) {
        ProcessItem();
        AdvanceIndex();
    }
}

void ThreadLoop::RunRange(const std::atomic<bool> &a_stopRequested) {
    // Between blocks a failure elsewhere is noticed and the progress counter
    // moves on; within a block nothing is shared with other threads.
    constexpr int32_t blockSize = 256;
    impl &state = *m_impl;
    std::atomic<int32_t> *counter = state.progressCounter;
    const int32_t itemCount = state.itemCount;
    // This thread is the counter's only writer.
    const int32_t doneBefore = counter ? counter->load(std::memory_order_relaxed) : 0;
    state.currentIndex = state.firstIndex;
    for (int32_t done = 0; done < itemCount;) {
        if (a_stopRequested.load(std::memory_order_relaxed))
            return;
        const int32_t block = std::min(blockSize, itemCount - done);
        ProcessItems(block);
        done += block;
        if (counter)
            counter->store(doneBefore + done, std::memory_order_relaxed);
    }
}

} // namespace zyl
