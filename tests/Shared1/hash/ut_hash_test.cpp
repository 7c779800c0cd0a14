#include "Shared1/hash/ut_hash.h"

#include "Shared1/util/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(ut_hash, BinsAreTheLargestPrimeNotAboveTheRequest) {
    const std::pair<int, int> cases[] = {{-5, 1}, {0, 1},  {1, 1},   {2, 2},           {3, 3},
                                         {4, 3},  {10, 7}, {25, 23}, {1000000, 999983}};
    for (const auto &[asked, bins] : cases) {
        SCOPED_TRACE(asked);
        const auto table = utHashTableInit(asked);
        EXPECT_EQ(table->num_bins, bins);
        EXPECT_EQ(table->num_avail, bins);
        EXPECT_EQ(table->num_used, 0);
        EXPECT_EQ(table->tol, 1e-4);
        EXPECT_EQ(table->bins, std::vector<int>(static_cast<std::size_t>(bins), -1));
    }
}

TEST(ut_hash, ArraysGrowByAFifth) {
    auto table = utHashTableInit(4);
    std::vector<utPoint> points;
    const int expectedAvail[] = {3, 3, 3, 4, 5, 7, 7};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(utiStoreNode(*table, points, {double(i), 0, 0}, 0), 0);
        EXPECT_EQ(table->num_used, i + 1);
        EXPECT_EQ(table->num_avail, expectedAvail[i]) << i;
        EXPECT_GE(points.size(), static_cast<std::size_t>(table->num_avail));
        EXPECT_EQ(table->links[static_cast<std::size_t>(i)].next, -1);
    }
    auto segmentTable = utHashTableInit(10);
    std::vector<utSegment> segments;
    for (int i = 0; i < 11; ++i)
        utiStoreSegment(*segmentTable, segments, {1, 2, 3}, {4, 5, double(i)}, 7);
    EXPECT_EQ(segmentTable->num_avail, 11); // 7 -> 9 -> 11
    EXPECT_EQ(segments[10].second.z, 10.0);
    EXPECT_EQ(segmentTable->links[10].key, 7u);

    EXPECT_EQ(utHashTableFree(table), 0);
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(utHashTableFree(table), 1);
}

TEST(ut_hash, PlaneHasherMergesWithinTheTolerance) {
    utHashXY hasher;
    utHashXYInit(hasher, 10, {10, 10, 0}, {15, 15, 15}, 0.1);
    EXPECT_EQ(hasher.table->num_bins, 7);
    EXPECT_EQ(hasher.cells, 37);

    struct Step {
        utPoint point;
        int storedAs; // -1: a new point
    };
    // Indices in the order the points are stored.
    const Step steps[] = {
        {{1, 1, 0}, -1},   {{1.05, 1, 0}, 0},    {{1.09, 1, 0}, 0}, {{2, 1, 0}, -1},
        {{2.01, 1, 0}, 1}, {{2.09, 1, 0}, 1},    {{3, 1, 0}, -1},   {{3.01, 1, 0}, 2},
        {{3.07, 1, 0}, 2}, {{4, 1, 0}, -1},      {{1, 1.05, 0}, 0}, {{1, 1.09, 0}, 0},
        {{1, 2, 0}, -1},   {{1, 3, 0}, -1},      {{1, 4, 0}, -1},   {{1, 2.01, 0}, 4},
        {{1, 2.09, 0}, 4}, {{1, 3.01, 0}, 5},    {{1, 3.07, 0}, 5}, {{1, 1, 2}, 0},
        {{1.1, 1, 0}, -1}, {{0.95, 0.95, 0}, 0},
    };
    int next = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(testing::Message() << step.point.x << ", " << step.point.y);
        bool duplicate = false;
        const int index = utHashXYPoint(hasher, step.point, duplicate);
        EXPECT_EQ(duplicate, step.storedAs >= 0);
        EXPECT_EQ(index, step.storedAs >= 0 ? step.storedAs : next);
        if (step.storedAs < 0)
            ++next;
    }
    EXPECT_EQ(hasher.table->num_used, next);
    utHashXYFree(hasher);
    EXPECT_EQ(hasher.table, nullptr);
}

TEST(ut_hash, PointsOnBothSidesOfCellBordersAreFound) {
    // Cells 0.25 wide: neighbours across every border and corner must be found.
    utHashXY hasher;
    utHashXYInit(hasher, 101, {0, 0, 0}, {10, 10, 0}, 0.1);
    ASSERT_EQ(hasher.cells, 25);
    std::vector<utPoint> stored;
    for (double x = -2.0; x <= 2.0; x += 0.4)
        for (double y = -2.0; y <= 2.0; y += 0.4)
            stored.push_back({x, y, 0});
    for (const utPoint &point : stored) {
        bool duplicate = true;
        utHashXYPoint(hasher, point, duplicate);
        ASSERT_FALSE(duplicate);
    }
    for (std::size_t i = 0; i < stored.size(); ++i)
        for (const auto &[dx, dy] : {std::pair{0.09, 0.09}, std::pair{-0.09, 0.09},
                                     std::pair{0.09, -0.09}, std::pair{-0.09, -0.09}}) {
            bool duplicate = false;
            EXPECT_EQ(utHashXYPoint(hasher, {stored[i].x + dx, stored[i].y + dy, 0}, duplicate),
                      static_cast<int>(i));
            EXPECT_TRUE(duplicate);
        }
    EXPECT_EQ(hasher.table->num_used, static_cast<int>(stored.size()));
}

TEST(ut_hash, CoarseToleranceAndFlatExtents) {
    utHashXY coarse;
    utHashXYInit(coarse, 10, {0, 0, 0}, {1, 1, 1}, 0.5);
    EXPECT_EQ(coarse.cells, 0);
    bool duplicate = true;
    EXPECT_EQ(utHashXYPoint(coarse, {0.1, 0.1, 0}, duplicate), 0);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(utHashXYPoint(coarse, {0.5, 0.5, 0}, duplicate), 0);
    EXPECT_TRUE(duplicate);

    utHashXY flat;
    utHashXYInit(flat, 10, {0, 0, 0}, {0, 0, 0}, 0.01);
    EXPECT_EQ(flat.size.x, 1.0);
    EXPECT_EQ(flat.size.y, 1.0);
    EXPECT_EQ(flat.cells, 25);

    utHashXY noTolerance;
    utHashXYInit(noTolerance, 10, {0, 0, 0}, {1, 1, 1}, 0.0);
    EXPECT_EQ(noTolerance.cells, 32767);
}

TEST(ut_hash, FarAwayPointsAreClampedNotCorrupted) {
    utHashXY hasher;
    utHashXYInit(hasher, 11, {0, 0, 0}, {1, 1, 1}, 0.001);
    const double far = 1e300;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const utPoint points[] = {{far, far, 0}, {-far, far, 0}, {far, -far, 0}, {3e9, 0, 0},
                              {-3e9, 0, 0},  {0, 5e12, 0},   {5e5, 5e5, 0}};
    for (const utPoint &point : points) {
        bool duplicate = true;
        utHashXYPoint(hasher, point, duplicate);
        EXPECT_FALSE(duplicate);
    }
    for (std::size_t i = 0; i < std::size(points); ++i) {
        bool duplicate = false;
        EXPECT_EQ(utHashXYPoint(hasher, points[i], duplicate), static_cast<int>(i));
        EXPECT_TRUE(duplicate);
    }
    // Beside a clamped point, a point just inside the limit is still found.
    bool duplicate = false;
    utHashXYPoint(hasher, {3e9 - 0.0005, 0, 0}, duplicate);
    EXPECT_TRUE(duplicate);
    utHashXYPoint(hasher, {nan, 0, 0}, duplicate);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(hasher.table->num_used, static_cast<int>(std::size(points)) + 1);
}

TEST(ut_hash, SpaceStoreFindsDuplicatesInThreeDimensions) {
    struct Case {
        utPoint origin, size;
        std::vector<utPoint> points;
        std::vector<int> indices, duplicates;
        int avail;
    };
    const Case cases[] = {
        {{2, 2, 2},
         {2, 2, 2},
         {{0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {2, 2, 2}},
         {0, 1, 1, 2},
         {0, 0, 1, 0},
         3},
        {{3, 3, 3},
         {3, 3, 3},
         {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}},
         {0, 1, 2, 3},
         {0, 0, 0, 0},
         4},
    };
    for (const Case &c : cases) {
        auto table = utHashTableInit(4);
        table->tol = 1e-6;
        std::vector<utPoint> stored;
        utPoint size = c.size;
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            int duplicate = -1;
            EXPECT_EQ(utHashStorePoint(*table, stored, c.points[i], size, c.origin, duplicate),
                      c.indices[i]);
            EXPECT_EQ(duplicate, c.duplicates[i]);
        }
        EXPECT_EQ(table->num_avail, c.avail);
        EXPECT_EQ(table->tol, 1e-6);
    }
}

TEST(ut_hash, SpaceStoreScalesAnUnsetToleranceAndSearchesNeighbours) {
    auto table = utHashTableInit(97);
    std::vector<utPoint> stored;
    utPoint size{1023, 0, 10};
    const utPoint origin{0, 0, 0};
    int duplicate = -1;
    EXPECT_EQ(utHashStorePoint(*table, stored, {1, 0, 1}, size, origin, duplicate), 0);
    EXPECT_EQ(size.y, 1.0);
    EXPECT_DOUBLE_EQ(table->tol, 1e-4);
    table->tol = 0.01;
    // Cells are 1 wide in x: 0.995 and 1 lie in different cells; the last
    // point lies across the corner of its x and z cells (about 0.01 high).
    const utPoint near[] = {{0.995, 0, 1}, {1.005, 0, 1}, {0.995, 0.0005, 0.995}};
    for (const utPoint &point : near) {
        EXPECT_EQ(utHashStorePoint(*table, stored, point, size, origin, duplicate), 0);
        EXPECT_EQ(duplicate, 1);
    }
    EXPECT_EQ(utHashStorePoint(*table, stored, {1.02, 0, 1}, size, origin, duplicate), 1);
    EXPECT_EQ(duplicate, 0);
    EXPECT_EQ(utHashStorePoint(*table, stored, {1e200, -1e200, 5e199}, size, origin, duplicate), 2);
    EXPECT_EQ(utHashStorePoint(*table, stored, {1e200, -1e200, 5e199}, size, origin, duplicate), 2);
    EXPECT_EQ(duplicate, 1);
}

TEST(ut_hash, SegmentsMatchInEitherDirection) {
    auto table = utHashTableInit(13);
    table->tol = 1e-3;
    std::vector<utSegment> segments;
    utPoint size{100, 100, 100};
    const utPoint origin{0, 0, 0};
    struct Step {
        utPoint a, b;
        int index, duplicate;
    };
    const Step steps[] = {
        {{1, 1, 0}, {5, 5, 0}, 0, 0},           {{5, 5, 0}, {1, 1, 0}, 0, 1},
        {{1.0005, 1, 0}, {5, 5.0005, 0}, 0, 1}, {{1, 1, 0}, {5, 6, 0}, 1, 0},
        {{1, 1, 0}, {1, 1, 0}, 2, 0},           {{5, 6, 0}, {1, 1, 0}, 1, 1},
        {{1, 1, 0}, {5, 5, 1}, 3, 0},
    };
    for (const Step &step : steps) {
        int duplicate = -1;
        EXPECT_EQ(utHashStoreSegment(*table, segments, step.a, step.b, size, origin, duplicate),
                  step.index);
        EXPECT_EQ(duplicate, step.duplicate);
    }
    EXPECT_EQ(table->num_used, 4);

    EXPECT_EQ(utiSameSegment({0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, 0.1), 1);
    EXPECT_EQ(utiSameSegment({0, 0, 0}, {1, 1, 1}, {0.1, 0, 0}, {1, 1, 1}, 0.1), 0);
}

TEST(ut_hash, ChainsStayOrderedByX) {
    auto table = utHashTableInit(1);
    std::vector<utPoint> stored;
    utPoint size{10, 10, 10};
    int duplicate = 0;
    for (double x : {5.0, 1.0, 9.0, 3.0, 7.0, 3.0})
        utHashStorePoint(*table, stored, {x, 0, 0}, size, {0, 0, 0}, duplicate);
    std::vector<double> chain;
    for (int i = table->bins[0]; i >= 0; i = table->links[static_cast<std::size_t>(i)].next)
        chain.push_back(stored[static_cast<std::size_t>(i)].x);
    EXPECT_EQ(chain, (std::vector<double>{1, 3, 5, 7, 9}));
    int predecessor = 99;
    EXPECT_EQ(utiFindXYZ({4, 0, 0}, *table, 0, stored, predecessor), 0);
    EXPECT_EQ(stored[static_cast<std::size_t>(predecessor)].x, 3.0);
    EXPECT_EQ(utiFindXY({0.5, 0, 0}, *table, 0, stored, predecessor), 0);
    EXPECT_EQ(predecessor, -1);
}

TEST(ut_hash, RunningOutOfMemoryThrowsTheOperationsName) {
    utHashTable table;
    table.num_bins = 1;
    table.bins = {-1};
    table.num_used = table.num_avail = 2000000000;
    std::vector<utPoint> points;
    try {
        utiStoreNode(table, points, {0, 0, 0}, 0);
        ADD_FAILURE() << "no exception";
    } catch (const zyl::exceptions::Exception &error) {
        EXPECT_STREQ(error.what(), "utiStoreNode");
        EXPECT_EQ(error.Message(),
                  "=======EXCEPTION=========\nutiStoreNode\n======END EXCEPTION======\n");
    }
    EXPECT_EQ(table.num_avail, 2000000000);
    std::vector<utSegment> segments;
    EXPECT_THROW(utiStoreSegment(table, segments, {}, {}, 0), zyl::exceptions::Exception);
}

TEST(ut_hash, SpaceStoreToleranceIsKeptOrDerivedFromTheLargestExtent) {
    struct Case {
        utPoint size;
        double tolerance; // set before the first store; 1e-4 means unset
        double derived;
        utPoint sizeAfter;
    };
    const Case cases[] = {
        {{2046, 10, 5}, 1e-4, 2e-4, {2046, 10, 5}},
        {{3, 4096, 1}, 1e-4, 4096e-4 / 1023, {3, 4096, 1}},
        {{0.5, 0.25, 0}, 1e-4, 1e-4 / 1023, {0.5, 0.25, 1}},
        {{-5, -5, -5}, 1e-4, 1e-4 / 1023, {-5, -5, -5}},
        {{2046, 10, 5}, 0.01, 0.01, {2046, 10, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(&c - cases);
        auto table = utHashTableInit(7);
        table->tol = c.tolerance;
        std::vector<utPoint> points;
        utPoint size = c.size;
        int duplicate = -1;
        utHashStorePoint(*table, points, {0, 0, 0}, size, {0, 0, 0}, duplicate);
        EXPECT_DOUBLE_EQ(table->tol, c.derived);
        EXPECT_EQ(size.x, c.sizeAfter.x);
        EXPECT_EQ(size.y, c.sizeAfter.y);
        EXPECT_EQ(size.z, c.sizeAfter.z);
        // Derived once: a later store keeps it.
        utHashStorePoint(*table, points, {1, 1, 1}, size, {0, 0, 0}, duplicate);
        EXPECT_DOUBLE_EQ(table->tol, c.derived);
    }
}

TEST(ut_hash, SpaceStoreMergesWithinTheDerivedToleranceAcrossCellBorders) {
    // Cells 2 wide, tolerance 2e-4; x = 10 is a cell border.
    auto table = utHashTableInit(97);
    std::vector<utPoint> points;
    utPoint size{2046, 2046, 2046};
    const utPoint origin{0, 0, 0};
    struct Step {
        utPoint point;
        int index, duplicate;
    };
    const Step steps[] = {
        {{10 - 0.5e-4, 3, 3}, 0, 0},           {{10 - 0.5e-4, 3, 3}, 0, 1}, // the same point twice
        {{10 + 0.5e-4, 3, 3}, 0, 1},                                        // over the border
        {{10 + 3.5e-4, 3, 3}, 1, 0},                                        // 2 x tolerance off
        {{3, 10 + 0.5e-4, 10 - 0.5e-4}, 2, 0}, {{3, 10 - 0.5e-4, 10 + 0.5e-4}, 2, 1},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(&step - steps);
        int duplicate = -1;
        EXPECT_EQ(utHashStorePoint(*table, points, step.point, size, origin, duplicate),
                  step.index);
        EXPECT_EQ(duplicate, step.duplicate);
    }
    EXPECT_DOUBLE_EQ(table->tol, 2e-4);
}

TEST(ut_hash, SpaceStoreSearchesTheXSideBeforeTheYSide) {
    auto table = utHashTableInit(97);
    table->tol = 0.01;
    std::vector<utPoint> points;
    utPoint size{1023, 1023, 1023};
    const utPoint origin{0, 0, 0};
    int duplicate = -1;
    // Both within reach of the point near the corner of its cell, each in
    // another neighbouring cell.
    EXPECT_EQ(utHashStorePoint(*table, points, {0.99, 1.004, 0.5}, size, origin, duplicate), 0);
    EXPECT_EQ(utHashStorePoint(*table, points, {1.004, 0.99, 0.5}, size, origin, duplicate), 1);
    EXPECT_EQ(duplicate, 0);
    EXPECT_EQ(utHashStorePoint(*table, points, {0.995, 0.995, 0.5}, size, origin, duplicate), 1);
    EXPECT_EQ(duplicate, 1);
}
