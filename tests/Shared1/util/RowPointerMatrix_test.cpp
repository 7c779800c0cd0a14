#include "Shared1/util/RowPointerMatrix.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Makes allocation number `failing` (counted from 1) fail and restores the
// heap afterwards.
class FailingAllocation {
  public:
    explicit FailingAllocation(int failing) {
        mxAllocationFunction() = [this, failing](std::size_t bytes) -> void * {
            return ++m_calls == failing ? nullptr : std::malloc(bytes);
        };
    }
    ~FailingAllocation() {
        mxAllocationFunction() = [](std::size_t bytes) { return std::malloc(bytes); };
    }
    int Calls() const { return m_calls; }

  private:
    int m_calls = 0;
};

} // namespace

TEST(RowPointerMatrix, RowsHoldTheirValuesAndAreFreedAgain) {
    for (int round = 0; round < 2; ++round) {
        double **matrix = mxAllocDoubleMatrix2D(3, 4);
        ASSERT_NE(matrix, nullptr);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                matrix[row][column] = row * 10 + column;
        EXPECT_EQ(matrix[2][3], 23.0);
        EXPECT_EQ(matrix[0][1], 1.0);
        mxFreeDoubleMatrix2D(matrix, 3);
    }
    float **floats = mxAllocFloatMatrix2D(2, 5);
    ASSERT_NE(floats, nullptr);
    floats[1][4] = 2.5f;
    EXPECT_EQ(floats[1][4], 2.5f);
    mxFreeFloatMatrix2D(floats, 2);

    double *values = mxAllocDoubleArray(6);
    ASSERT_NE(values, nullptr);
    values[5] = 1.0;
    std::free(values);

    mxFreeDoubleMatrix2D(nullptr, 3);
    mxFreeFloatMatrix2D(nullptr, 3);
}

// A failed row frees the rows before it and the row pointers: the leak check
// of the test run would report anything left behind.
TEST(RowPointerMatrix, AFailedAllocationLeavesNothingAllocated) {
    {
        FailingAllocation third(4); // the row pointers, then rows 1, 2 and 3
        EXPECT_EQ(mxAllocDoubleMatrix2D(5, 4), nullptr);
        EXPECT_EQ(third.Calls(), 4);
    }
    {
        FailingAllocation rowPointers(1);
        EXPECT_EQ(mxAllocFloatMatrix2D(5, 4), nullptr);
        EXPECT_EQ(rowPointers.Calls(), 1);
    }
    {
        FailingAllocation last(6);
        EXPECT_EQ(mxAllocFloatMatrix2D(5, 4), nullptr);
    }
    {
        FailingAllocation first(1);
        EXPECT_EQ(mxAllocDoubleArray(3), nullptr);
    }
}
