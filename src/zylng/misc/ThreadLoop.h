#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace zyl {

// The work of one worker thread: a contiguous range of item indices. Callers
// derive from it; the manager clones the prototype once per thread.
class ThreadLoop {
  public:
    ThreadLoop();
    // A copy refers to the same inputs and outputs but has a fresh state, so
    // Clone can be written as make_shared<Derived>(*this).
    ThreadLoop(const ThreadLoop &a_other);
    ThreadLoop &operator=(const ThreadLoop &a_other);
    virtual ~ThreadLoop();

    virtual std::shared_ptr<ThreadLoop> Clone() const = 0;
    // Processes the item that CurrentIndex gives.
    virtual void ProcessItem() = 0;

    int32_t CurrentIndex() const { return m_impl->currentIndex; }
    void SetRange(int32_t a_firstIndex, int32_t a_itemCount);
    void SetProgressCounter(std::atomic<int32_t> *a_counter);
    // Processes the range in blocks of items, stopping early once
    // a_stopRequested is set; the progress counter moves on after each block.
    void RunRange(const std::atomic<bool> &a_stopRequested);

    // On a cache line of its own: each worker writes its current index per item.
    struct alignas(64) impl {
        int32_t firstIndex = -1;
        int32_t itemCount = -1;
        int32_t currentIndex = -1;
        std::atomic<int32_t> *progressCounter = nullptr;
    };

  protected:
    // Processes a_count items from CurrentIndex on and leaves CurrentIndex
    // after them: one call per block of items, so that a loop can do without
    // a virtual call per item (ThreadLoopOf).
    virtual void ProcessItems(int32_t a_count);
    void AdvanceIndex() { ++m_impl->currentIndex; }

  private:
    std::shared_ptr<impl> m_impl;
};

// A base for loops whose ProcessItem the compiler may inline into the loop
// over a block: derive as `class MyLoop : public ThreadLoopOf<MyLoop>`.
template <class Derived> class ThreadLoopOf : public ThreadLoop {
  protected:
    void ProcessItems(int32_t a_count) final {
        Derived &self = static_cast<Derived &>(*this);
        for (int32_t i = 0; i < a_count; ++i) {
            self.Derived::ProcessItem();
            AdvanceIndex();
        }
    }
};

} // namespace zyl
