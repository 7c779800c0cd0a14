#include "zylng/misc/ThreadLoop.h"

namespace zyl {

struct ThreadLoop::impl {
    int32_t firstIndex = -1;
    int32_t itemCount = -1;
    int32_t currentIndex = -1;
    std::atomic<int32_t> *progressCounter = nullptr;
};

ThreadLoop::ThreadLoop() : m_impl(std::make_shared<impl>()) {}

ThreadLoop::ThreadLoop(const ThreadLoop &) : m_impl(std::make_shared<impl>()) {}

ThreadLoop &ThreadLoop::operator=(const ThreadLoop &) { return *this; }

ThreadLoop::~ThreadLoop() = default;

int32_t ThreadLoop::CurrentIndex() const { return m_impl->currentIndex; }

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
    state.currentIndex = state.firstIndex;
    for (int32_t i = 0; i < state.itemCount; ++i) {
        if (a_stopRequested.load(std::memory_order_relaxed))
            return;
        ProcessItem();
        ++state.currentIndex;
        // This thread is the counter's only writer.
        if (counter)
            counter->store(counter->load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
}

} // namespace zyl
