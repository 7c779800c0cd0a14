#include "Shared1/mfc/grid/GridAxisSizes.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

// The plain answers the running sums must give.
struct PlainSizes {
    std::vector<int> sizes;
    std::int64_t Offset(int index) const {
        return std::accumulate(sizes.begin(), sizes.begin() + index, 0LL);
    }
    int IndexAt(std::int64_t position) const {
        std::int64_t end = 0;
        for (int i = 0; i < int(sizes.size()); ++i) {
            end += sizes[i];
            if (position < end)
                return i;
        }
        return int(sizes.size());
    }
};

TEST(GridAxisSizes, OffsetsAndPositionsMatchAWalkOverTheSizesThroughEveryChange) {
    zyl::CGridAxisSizes sizes;
    PlainSizes plain;
    sizes.Resize(37, 17);
    plain.sizes.assign(37, 17);
    unsigned seed = 7;
    auto next = [&seed](int bound) {
        seed = seed * 214013u + 2531011u;
        return int((seed >> 16) & 0x7FFF) % bound;
    };
    for (int step = 0; step < 200; ++step) {
        const int index = next(sizes.Count());
        switch (step % 4) {
        case 0:
        case 1: {
            // Hidden entries (size 0) are common in sheets.
            const int size = next(3) == 0 ? 0 : next(40);
            sizes.Set(index, size);
            plain.sizes[index] = size;
            break;
        }
        case 2:
            sizes.Insert(index, 5);
            plain.sizes.insert(plain.sizes.begin() + index, 5);
            break;
        default:
            sizes.Erase(index);
            plain.sizes.erase(plain.sizes.begin() + index);
            break;
        }
        ASSERT_EQ(sizes.Count(), int(plain.sizes.size()));
        for (int i = 0; i <= sizes.Count(); ++i)
            ASSERT_EQ(sizes.Offset(i), plain.Offset(i)) << "step " << step << " index " << i;
        for (std::int64_t position = -1; position <= sizes.Total() + 2; ++position)
            ASSERT_EQ(sizes.IndexAt(position), std::max(0, plain.IndexAt(position)))
                << "step " << step;
    }
}

} // namespace
