#pragma once

#include "Shared1/containers/ArrayDat.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <stdexcept>
#include <vector>

// Two- and three-dimensional arrays of numbers in one contiguous block, row
// major with the last index fastest, so a whole grid, a row or a slab can be
// handed on as a plain pointer. Any non-positive size means no elements and
// no block; the empty state has every size -1. Element counts are 64-bit and
// a count that can't be held is refused.
namespace zyl {

namespace continuous_array_detail {

// The product of the sizes; 0 when any size is not positive. Throws
// std::bad_array_new_length when the product can't be held.
template <typename T> std::int64_t ElementCount(std::initializer_list<int> sizes) {
    std::int64_t count = 1;
    for (int size : sizes) {
        if (size <= 0)
            return 0;
        if (__builtin_mul_overflow(count, static_cast<std::int64_t>(size), &count))
            throw std::bad_array_new_length();
    }
    if (static_cast<std::uint64_t>(count) > SIZE_MAX / sizeof(T))
        throw std::bad_array_new_length();
    return count;
}

[[noreturn]] inline void ThrowIndexOutOfRange() {
    throw std::out_of_range("Index is out of range.");
}

} // namespace continuous_array_detail

template <typename T> class EContinuousArray2D {
  public:
    explicit EContinuousArray2D(int size1 = -1, int size2 = -1, T value = 0) {
        SetSize(size1, size2);
        SetAll(value);
    }
    EContinuousArray2D(int size1, int size2, const T *values) {
        SetSize(size1, size2);
        std::copy(values, values + Count(), m_dat.m_ptr);
    }
    explicit EContinuousArray2D(const std::vector<std::vector<T>> &values) { Set(values); }
    // The copy always lives in ordinary memory of its own.
    EContinuousArray2D(const EContinuousArray2D &other) {
        SetSize(other.m_Size[0], other.m_Size[1]);
        std::copy(other.m_dat.m_ptr, other.m_dat.m_ptr + Count(), m_dat.m_ptr);
    }
    EContinuousArray2D &operator=(const EContinuousArray2D &) = delete;
    virtual ~EContinuousArray2D() = default;

    // New sizes replace the block (contents undefined); the same sizes keep
    // it. When the new block can't be had the array is left empty.
    void SetSize(int size1, int size2) {
        if (size1 == m_Size[0] && size2 == m_Size[1] && (m_dat.m_ptr || IsEmpty()))
            return;
        m_dat.Delete();
        m_Size[0] = m_Size[1] = -1;
        const std::int64_t count = continuous_array_detail::ElementCount<T>({size1, size2});
        if (count > 0)
            m_dat.Alloc(count);
        m_Size[0] = size1;
        m_Size[1] = size2;
    }
    void Clear() {
        m_dat.Delete();
        m_Size[0] = m_Size[1] = -1;
    }
    void SetAll(T value) {
        if (m_dat.m_ptr)
            std::fill(m_dat.m_ptr, m_dat.m_ptr + Count(), value);
    }
    // Sizes from the first row; a shorter later row throws std::out_of_range
    // after the elements before it were copied.
    void Set(const std::vector<std::vector<T>> &values) {
        const int size1 = static_cast<int>(values.size());
        const int size2 = values.empty() ? 0 : static_cast<int>(values[0].size());
        SetSize(size1, size2);
        for (int i = 0; i < size1; ++i)
            for (int j = 0; j < size2; ++j)
                (*this)[i][j] = values[i].at(j);
    }
    void ToVector(std::vector<std::vector<T>> &out) const {
        const int size1 = std::max(m_Size[0], 0);
        const int size2 = std::max(m_Size[1], 0);
        out.assign(size1, std::vector<T>(size2, T(0)));
        for (int i = 0; i < size1; ++i)
            for (int j = 0; j < size2; ++j)
                out[i][j] = Element(i, j);
    }

    T &at(int i, int j) {
        if (i < 0 || i >= m_Size[0] || j < 0 || j >= m_Size[1])
            continuous_array_detail::ThrowIndexOutOfRange();
        return Element(i, j);
    }
    T *operator[](std::int64_t i) const { return m_dat.m_ptr + i * m_Size[1]; }
    T *operator*() const { return m_dat.m_ptr; }

    int GetSize1() const { return m_Size[0]; }
    int GetSize2() const { return m_Size[1]; }
    bool IsEmpty() const { return m_Size[0] <= 0 || m_Size[1] <= 0; }

    // Reads and writes the caller's block from now on, never freeing it.
    void Set2DArrayNoDelete(T *values, int size1, int size2) {
        m_Size[0] = size1;
        m_Size[1] = size2;
        m_dat.Delete();
        m_dat.m_ptr = values;
        m_dat.m_noDelete = true;
    }

    ArrayDat<T> m_dat;

  private:
    std::int64_t Count() const {
        return m_dat.m_ptr ? continuous_array_detail::ElementCount<T>({m_Size[0], m_Size[1]}) : 0;
    }
    T &Element(std::int64_t i, std::int64_t j) const { return m_dat.m_ptr[i * m_Size[1] + j]; }

    int m_Size[2] = {0, 0};
};

template <typename T> class EContinuousArray3D {
  public:
    explicit EContinuousArray3D(int size1 = -1, int size2 = -1, int size3 = -1, T value = 0) {
        SetSize(size1, size2, size3);
        SetAll(value);
    }
    EContinuousArray3D(int size1, int size2, int size3, const T *values) {
        SetSize(size1, size2, size3);
        std::copy(values, values + Count(), m_dat.m_ptr);
    }
    explicit EContinuousArray3D(const std::vector<std::vector<std::vector<T>>> &values) {
        Set(values);
    }
    // The copy always lives in ordinary memory of its own.
    EContinuousArray3D(const EContinuousArray3D &other) {
        SetSize(other.m_Size[0], other.m_Size[1], other.m_Size[2]);
        std::copy(other.m_dat.m_ptr, other.m_dat.m_ptr + Count(), m_dat.m_ptr);
    }
    EContinuousArray3D &operator=(const EContinuousArray3D &) = delete;
    virtual ~EContinuousArray3D() = default;

    // New sizes replace the block (contents undefined); the same sizes keep
    // it. When the new block can't be had the array is left empty.
    void SetSize(int size1, int size2, int size3) {
        const bool same = size1 == m_Size[0] && size2 == m_Size[1] && size3 == m_Size[2];
        if (same && (m_dat.m_ptr || IsEmpty()))
            return;
        m_slice.Clear();
        m_dat.Delete();
        m_Size[0] = m_Size[1] = m_Size[2] = -1;
        const std::int64_t count = continuous_array_detail::ElementCount<T>({size1, size2, size3});
        if (count > 0)
            m_dat.Alloc(count);
        m_Size[0] = size1;
        m_Size[1] = size2;
        m_Size[2] = size3;
    }
    void Clear() {
        m_slice.Clear();
        m_dat.Delete();
        m_Size[0] = m_Size[1] = m_Size[2] = -1;
    }
    void SetAll(T value) {
        if (m_dat.m_ptr)
            std::fill(m_dat.m_ptr, m_dat.m_ptr + Count(), value);
    }
    // Sizes from the first entries; a shorter later entry throws
    // std::out_of_range after the elements before it were copied.
    void Set(const std::vector<std::vector<std::vector<T>>> &values) {
        const int size1 = static_cast<int>(values.size());
        const int size2 = values.empty() ? 0 : static_cast<int>(values[0].size());
        const int size3 = size2 == 0 ? 0 : static_cast<int>(values[0][0].size());
        SetSize(size1, size2, size3);
        for (int i = 0; i < size1; ++i)
            for (int j = 0; j < size2; ++j)
                for (int k = 0; k < size3; ++k)
                    Element(i, j, k) = values[i].at(j).at(k);
    }
    void ToVector(std::vector<std::vector<std::vector<T>>> &out) const {
        const int size1 = std::max(m_Size[0], 0);
        const int size2 = std::max(m_Size[1], 0);
        const int size3 = std::max(m_Size[2], 0);
        out.assign(size1, std::vector<std::vector<T>>(size2, std::vector<T>(size3, T(0))));
        for (int i = 0; i < size1; ++i)
            for (int j = 0; j < size2; ++j)
                for (int k = 0; k < size3; ++k)
                    out[i][j][k] = Element(i, j, k);
    }

    T &at(int i, int j, int k) {
        if (i < 0 || i >= m_Size[0] || j < 0 || j >= m_Size[1] || k < 0 || k >= m_Size[2])
            continuous_array_detail::ThrowIndexOutOfRange();
        return Element(i, j, k);
    }
    // The one slab view, re-targeted to slab i on every call.
    EContinuousArray2D<T> &operator[](std::int64_t i) {
        m_slice.Set2DArrayNoDelete(m_dat.m_ptr + i * m_Size[1] * m_Size[2], m_Size[1], m_Size[2]);
        return m_slice;
    }
    T *operator*() const { return m_dat.m_ptr; }

    int GetSize1() const { return m_Size[0]; }
    int GetSize2() const { return m_Size[1]; }
    int GetSize3() const { return m_Size[2]; }
    bool IsEmpty() const { return m_Size[0] <= 0 || m_Size[1] <= 0 || m_Size[2] <= 0; }

    bool equals(const EContinuousArray3D &other) const {
        if (m_Size[0] != other.m_Size[0] || m_Size[1] != other.m_Size[1] ||
            m_Size[2] != other.m_Size[2])
            return false;
        for (std::int64_t n = 0; n < Count(); ++n)
            if (!(m_dat.m_ptr[n] == other.m_dat.m_ptr[n]))
                return false;
        return true;
    }

    ArrayDat<T> m_dat;

  private:
    std::int64_t Count() const {
        return m_dat.m_ptr
                   ? continuous_array_detail::ElementCount<T>({m_Size[0], m_Size[1], m_Size[2]})
                   : 0;
    }
    T &Element(std::int64_t i, std::int64_t j, std::int64_t k) const {
        return m_dat.m_ptr[(i * m_Size[1] + j) * m_Size[2] + k];
    }

    int m_Size[3] = {0, 0, 0};
    EContinuousArray2D<T> m_slice;
};

} // namespace zyl
