#pragma once
// Two-dimensional work arrays in the C style: an array of row pointers, each
// row a block of its own, all from the C heap. Callers free them with the
// matching free function (and a plain array with `free`); values are not
// initialised. A failed allocation leaves nothing allocated and gives null.

#include <cstddef>
#include <functional>

double **mxAllocDoubleMatrix2D(int rows, unsigned columns);
float **mxAllocFloatMatrix2D(int rows, unsigned columns);
// Free each row, then the row pointers; a null matrix is left alone.
void mxFreeDoubleMatrix2D(double **matrix, int rows);
void mxFreeFloatMatrix2D(float **matrix, int rows);
double *mxAllocDoubleArray(std::size_t count);

// The same float rows under the names the display code knows them by; a
// negative length gives null.
inline float **utAllocFloatRows(int rows, int length) {
    return length < 0 ? nullptr : mxAllocFloatMatrix2D(rows, static_cast<unsigned>(length));
}
inline void utFreeFloatRows(float **rows, int count) { mxFreeFloatMatrix2D(rows, count); }

// The allocation every function above uses (std::malloc); a test replaces
// it to make one particular allocation fail.
std::function<void *(std::size_t)> &mxAllocationFunction();
