#include "Shared1/util/RowPointerMatrix.h"

#include <cstdint>
#include <cstdlib>

namespace {

static_assert(sizeof(std::size_t) >= sizeof(std::uint64_t), "sizes are counted in 64 bits");

void *mxAllocateBytes(std::uint64_t bytes) { return mxAllocationFunction()(bytes); }

template <class Value> void mxFreeRows(Value **matrix, int rows) {
    if (!matrix)
        return;
    for (int row = 0; row < rows; ++row)
        std::free(matrix[row]);
    std::free(matrix);
}

template <class Value> Value **mxAllocRows(int rows, unsigned columns) {
    const std::uint64_t rowCount = rows > 0 ? static_cast<std::uint64_t>(rows) : 0;
    auto **matrix = static_cast<Value **>(mxAllocateBytes(rowCount * sizeof(Value *)));
    if (!matrix)
        return nullptr;
    for (int row = 0; row < rows; ++row) {
        matrix[row] = static_cast<Value *>(
            mxAllocateBytes(static_cast<std::uint64_t>(columns) * sizeof(Value)));
        if (!matrix[row]) {
            mxFreeRows(matrix, row);
            return nullptr;
        }
    }
    return matrix;
}

} // namespace

std::function<void *(std::size_t)> &mxAllocationFunction() {
    static std::function<void *(std::size_t)> allocate = [](std::size_t bytes) {
        return std::malloc(bytes);
    };
    return allocate;
}

double **mxAllocDoubleMatrix2D(int rows, unsigned columns) {
    return mxAllocRows<double>(rows, columns);
}

float **mxAllocFloatMatrix2D(int rows, unsigned columns) {
    return mxAllocRows<float>(rows, columns);
}

void mxFreeDoubleMatrix2D(double **matrix, int rows) { mxFreeRows(matrix, rows); }

void mxFreeFloatMatrix2D(float **matrix, int rows) { mxFreeRows(matrix, rows); }

double *mxAllocDoubleArray(std::size_t count) {
    if (count > SIZE_MAX / sizeof(double))
        return nullptr;
    return static_cast<double *>(mxAllocateBytes(count * sizeof(double)));
}
