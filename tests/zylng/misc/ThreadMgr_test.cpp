#include "zylng/misc/ThreadMgr.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>
#include <utility>

using zyl::ThreadLoop;
using zyl::ThreadMgr;

namespace {

// Records which indices each clone processed; counts hits per item.
class RecordingLoop : public ThreadLoop {
  public:
    explicit RecordingLoop(std::vector<int> &a_hits) : m_hits(a_hits) {}
    std::shared_ptr<ThreadLoop> Clone() const override {
        return std::make_shared<RecordingLoop>(m_hits);
    }
    void ProcessItem() override {
        ++m_hits[CurrentIndex()];
        if (m_indices.empty() || m_indices.back() + 1 != CurrentIndex())
            m_ranges.push_back({CurrentIndex(), 0});
        ++m_ranges.back().second;
        m_indices.push_back(CurrentIndex());
    }
    // (first index, count) of each contiguous run processed
    std::vector<std::pair<int, int>> m_ranges;
    std::vector<int> m_indices;

  private:
    std::vector<int> &m_hits;
};

std::vector<std::pair<int, int>> RunAndCollectRanges(int items, int threads,
                                                     std::vector<int> &hits) {
    hits.assign(items, 0);
    const std::shared_ptr<ThreadMgr> manager = ThreadMgr::New();
    manager->SetLoopPrototype(RecordingLoop(hits).Clone());
    manager->SetThreadCount(threads);
    manager->Run(items);
    std::vector<std::pair<int, int>> ranges;
    for (const std::shared_ptr<ThreadLoop> &loop : manager->GetLoops()) {
        const auto &recorded = std::static_pointer_cast<RecordingLoop>(loop)->m_ranges;
        EXPECT_LE(recorded.size(), 1u);
        ranges.push_back(recorded.empty() ? std::pair{-1, 0} : recorded.front());
    }
    return ranges;
}

class RecordingObserver : public zyl::Observer {
  public:
    explicit RecordingObserver(std::function<void(double)> a_onReport = {})
        : m_onReport(std::move(a_onReport)) {}
    void ReportProgress(double a_fraction) override {
        fractions.push_back(a_fraction);
        threads.push_back(std::this_thread::get_id());
        if (m_onReport)
            m_onReport(a_fraction);
    }
    std::vector<double> fractions;
    std::vector<std::thread::id> threads;

  private:
    std::function<void(double)> m_onReport;
};

} // namespace

TEST(ThreadMgr, RangesSplitWithQPlusOneItemsPerThread) {
    using Ranges = std::vector<std::pair<int, int>>;
    std::vector<int> hits;
    EXPECT_EQ(RunAndCollectRanges(10, 2, hits), (Ranges{{0, 6}, {6, 4}}));
    EXPECT_EQ(RunAndCollectRanges(10, 3, hits), (Ranges{{0, 4}, {4, 4}, {8, 2}}));
    EXPECT_EQ(RunAndCollectRanges(10, 7, hits),
              (Ranges{{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {-1, 0}, {-1, 0}}));
    for (int hit : hits)
        EXPECT_EQ(hit, 1);
    EXPECT_EQ(RunAndCollectRanges(1, 4, hits), (Ranges{{0, 1}, {-1, 0}, {-1, 0}, {-1, 0}}));
}

TEST(ThreadMgr, AMillionItemsOverSevenThreadsEachProcessedOnce) {
    std::vector<int> hits;
    const auto ranges = RunAndCollectRanges(1000000, 7, hits);
    ASSERT_EQ(ranges.size(), 7u);
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(ranges[t], std::make_pair(t * 142858, 142858));
    EXPECT_EQ(ranges[6], std::make_pair(857148, 142852));
    EXPECT_EQ(std::count(hits.begin(), hits.end(), 1), 1000000);
}

TEST(ThreadMgr, AutomaticThreadCountLeavesOneProcessorFree) {
    std::vector<int> hits(5);
    const std::shared_ptr<ThreadMgr> manager = ThreadMgr::New();
    manager->SetLoopPrototype(RecordingLoop(hits).Clone());
    manager->SetThreadCount(0);
    manager->Run(5);
    const int expected = std::max(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1);
    EXPECT_EQ(static_cast<int>(manager->GetLoops().size()), expected);
}

TEST(ThreadMgr, HundredReportsOnTheCallingThreadEachAfterItsShareOfItems) {
    // Items 500..999 (the second thread) wait until 0.50 has been reported, so
    // a report given before its share of items is done would be seen.
    std::atomic<int> done{0};
    std::promise<void> halfReported;
    std::shared_future<void> gate = halfReported.get_future().share();
    std::vector<int> doneAtReport;
    auto observer = std::make_shared<RecordingObserver>([&](double fraction) {
        doneAtReport.push_back(done.load());
        if (doneAtReport.size() == 50)
            halfReported.set_value();
        (void)fraction;
    });

    class GatedLoop : public ThreadLoop {
      public:
        GatedLoop(std::atomic<int> &a_done, std::shared_future<void> a_gate)
            : m_done(a_done), m_gate(std::move(a_gate)) {}
        std::shared_ptr<ThreadLoop> Clone() const override {
            return std::make_shared<GatedLoop>(m_done, m_gate);
        }
        void ProcessItem() override {
            if (CurrentIndex() == 500)
                m_gate.wait();
            ++m_done;
        }

      private:
        std::atomic<int> &m_done;
        std::shared_future<void> m_gate;
    };

    const std::shared_ptr<ThreadMgr> manager = ThreadMgr::New();
    manager->SetLoopPrototype(std::make_shared<GatedLoop>(done, gate));
    manager->SetThreadCount(2);
    manager->SetProgressObserver(observer);
    manager->Run(1000);

    ASSERT_EQ(observer->fractions.size(), 100u);
    double expected = 0.01;
    for (size_t k = 0; k < 100; ++k) {
        EXPECT_EQ(observer->fractions[k], expected) << k;
        EXPECT_GE(doneAtReport[k], static_cast<int>(k) * 10) << "report " << k;
        EXPECT_EQ(observer->threads[k], std::this_thread::get_id());
        expected += 0.01;
    }
    EXPECT_EQ(observer->fractions.back(), 1.0000000000000007);
    EXPECT_EQ(done.load(), 1000);
}

TEST(ThreadMgr, NoItemsStillGivesEveryReport) {
    std::vector<int> hits;
    auto observer = std::make_shared<RecordingObserver>();
    const std::shared_ptr<ThreadMgr> manager = ThreadMgr::New();
    manager->SetLoopPrototype(RecordingLoop(hits).Clone());
    manager->SetThreadCount(3);
    manager->SetProgressObserver(observer);
    manager->Run(0);
    EXPECT_EQ(observer->fractions.size(), 100u);
    for (const std::shared_ptr<ThreadLoop> &loop : manager->GetLoops())
        EXPECT_TRUE(std::static_pointer_cast<RecordingLoop>(loop)->m_indices.empty());
}

TEST(ThreadMgr, AnItemThatThrowsStopsTheRunAndReachesTheCaller) {
    class ThrowingLoop : public ThreadLoop {
      public:
        explicit ThrowingLoop(std::atomic<int> &a_processed) : m_processed(a_processed) {}
        std::shared_ptr<ThreadLoop> Clone() const override {
            return std::make_shared<ThrowingLoop>(m_processed);
        }
        void ProcessItem() override {
            if (CurrentIndex() == 3)
                throw std::runtime_error("item 3 failed");
            ++m_processed;
        }

      private:
        std::atomic<int> &m_processed;
    };
    std::atomic<int> processed{0};
    const std::shared_ptr<ThreadMgr> manager = ThreadMgr::New();
    manager->SetLoopPrototype(std::make_shared<ThrowingLoop>(processed));
    manager->SetThreadCount(1);
    auto observer = std::make_shared<RecordingObserver>();
    manager->SetProgressObserver(observer);
    try {
        manager->Run(1000);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "item 3 failed");
    }
    EXPECT_EQ(processed.load(), 3); // one thread: nothing after the failed item
    EXPECT_LT(observer->fractions.size(), 100u);
}

TEST(ThreadMgr, AnObserverThatThrowsJoinsTheWorkersFirst) {
    std::vector<int> hits;
    auto observer = std::make_shared<RecordingObserver>(
        [](double) { throw std::logic_error("observer failed"); });
    const std::shared_ptr<ThreadMgr> manager = ThreadMgr::New();
    manager->SetLoopPrototype(RecordingLoop(hits).Clone());
    hits.assign(100000, 0);
    manager->SetThreadCount(4);
    manager->SetProgressObserver(observer);
    EXPECT_THROW(manager->Run(100000), std::logic_error);
    for (int hit : hits)
        EXPECT_LE(hit, 1);
}

TEST(ThreadMgr, ASecondRunRebuildsTheLoops) {
    std::vector<int> hits(12, 0);
    const std::shared_ptr<ThreadMgr> manager = ThreadMgr::New();
    manager->SetLoopPrototype(RecordingLoop(hits).Clone());
    manager->SetThreadCount(2);
    manager->Run(4);
    manager->SetThreadCount(3);
    manager->Run(12);
    const auto loops = manager->GetLoops();
    ASSERT_EQ(loops.size(), 3u);
    EXPECT_EQ(std::static_pointer_cast<RecordingLoop>(loops[2])->m_ranges,
              (std::vector<std::pair<int, int>>{{10, 2}}));
    EXPECT_EQ(std::count(hits.begin(), hits.begin() + 4, 2), 4);
    EXPECT_EQ(std::count(hits.begin() + 4, hits.end(), 1), 8);
}

TEST(ThreadMgr, ALoopWithoutAVirtualCallPerItemSeesTheSameIndices) {
    class SquaresLoop : public zyl::ThreadLoopOf<SquaresLoop> {
      public:
        explicit SquaresLoop(std::vector<int64_t> &a_out) : m_out(a_out) {}
        std::shared_ptr<ThreadLoop> Clone() const override {
            return std::make_shared<SquaresLoop>(m_out);
        }
        void ProcessItem() override {
            const int64_t i = CurrentIndex();
            m_out[i] += i * i + 1;
        }

      private:
        std::vector<int64_t> &m_out;
    };
    // Not a multiple of the threads or of any block size.
    const int items = 100003;
    std::vector<int64_t> out(items, 0);
    const std::shared_ptr<ThreadMgr> manager = ThreadMgr::New();
    manager->SetLoopPrototype(std::make_shared<SquaresLoop>(out));
    manager->SetThreadCount(3);
    auto observer = std::make_shared<RecordingObserver>();
    manager->SetProgressObserver(observer);
    manager->Run(items);
    for (int64_t i = 0; i < items; ++i)
        ASSERT_EQ(out[i], i * i + 1) << i;
    EXPECT_EQ(observer->fractions.size(), 100u);
    const auto loops = manager->GetLoops();
    ASSERT_EQ(loops.size(), 3u);
    EXPECT_EQ(loops[2]->CurrentIndex(), items) << "the last range ends after the last item";
}
