#include "source/display/sePointerSet.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

// Random inserts and erases over a small pool of addresses, so that probe
// runs collide, wrap around the table's end and are cut by erasing; the set
// answers as std::set does after every step.
TEST(sePointerSet, AnswersAsAnOrderedSetThroughInsertsErasesAndGrowth) {
    std::vector<char> pool(3000);
    std::mt19937 random(5);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    sePointerSet set;
    std::set<const void *> expected;
    for (int step = 0; step < 60000; ++step) {
        const void *item = &pool[pick(random)];
        if (step % 3 == 0) {
            EXPECT_EQ(set.Erase(item), expected.erase(item) == 1);
        } else {
            EXPECT_EQ(set.Insert(item), expected.insert(item).second);
        }
        ASSERT_EQ(set.Size(), expected.size());
        const void *probe = &pool[pick(random)];
        ASSERT_EQ(set.Contains(probe), expected.count(probe) == 1) << step;
    }
    for (const void *item : expected)
        EXPECT_TRUE(set.Contains(item));
    set.Clear();
    EXPECT_FALSE(set.Contains(&pool[0]));
    EXPECT_FALSE(set.Erase(&pool[0]));
    EXPECT_TRUE(set.Insert(&pool[0]));
}

} // namespace
