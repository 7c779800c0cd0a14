#pragma once

#include "zylng/misc/Observer.h"
#include "zylng/misc/ThreadLoop.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zyl {

// Runs a loop over the items 0 to n - 1 on worker threads, one contiguous
// range per thread, reporting progress on the calling thread.
class ThreadMgr {
  public:
    static std::shared_ptr<ThreadMgr> New();
    virtual ~ThreadMgr() = default;

    virtual void SetLoopPrototype(std::shared_ptr<ThreadLoop> a_loop) = 0;
    // 0 or less: one thread fewer than the logical processors, at least 1.
    virtual void SetThreadCount(int32_t a_count) = 0;
    // Blocks until every item is done. An exception thrown by an item, or a
    // thread that cannot be started, stops the run; all threads are joined
    // before it reaches the caller.
    virtual void Run(int32_t a_itemCount) = 0;
    virtual void SetProgressObserver(std::shared_ptr<Observer> a_observer) = 0;
    // The loops of the last run in thread order (shared, not copied).
    virtual std::vector<std::shared_ptr<ThreadLoop>> GetLoops() = 0;
};

} // namespace zyl
