#pragma once

#include "Shared1/util/CustomMessageException.h"
#include "shared/containers/MappedTempFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

// A fixed-length array of plain numbers kept in a mapped temporary file of
// its own instead of ordinary memory, so that very large grids stay out of
// committed memory. The file goes with the array.
template <typename T> class mapped_array {
    static_assert(std::is_trivially_copyable_v<T>);

  public:
    mapped_array() = default;
    mapped_array(std::uint64_t count, const T &value) {
        Resize(count);
        std::fill(m_data, m_data + count, value);
    }
    mapped_array(const mapped_array &other) {
        if (other.m_data)
            CopyFrom(other);
    }
    mapped_array &operator=(const mapped_array &other) {
        if (this == &other)
            return *this;
        Release();
        if (other.m_data && other.m_mapped)
            CopyFrom(other);
        return *this;
    }
    ~mapped_array() { Release(); }

    // Gives the array count elements, not initialised, in a new file; the
    // same count keeps file and contents. Throws zyl::CustomMessageException
    // and leaves the array empty when the file can't be made or mapped.
    void Resize(std::uint64_t count) {
        if (m_mapped && count == m_size)
            return;
        Release();
        if (count > std::numeric_limits<std::uint64_t>::max() / sizeof(T))
            throw zyl::CustomMessageException("Unable to setup file mapping -- CreateFileMapping");
        m_file.Create(count * sizeof(T));
        m_size = count;
        m_data = static_cast<T *>(m_file.Data());
        m_mapped = true;
    }
    void Release() {
        m_data = nullptr;
        m_file.Release();
        m_mapped = false;
        m_size = 0;
    }

    std::uint64_t size() const { return m_size; }
    std::uint64_t GetSize() const { return m_size; }
    T *data() const { return m_data; }
    // The path of the file behind the array; empty while it has none.
    const std::string &FilePath() const { return m_file.Path(); }

    T &operator[](std::uint64_t i) { return m_data[i]; }
    const T &operator[](std::uint64_t i) const { return m_data[i]; }
    T &at(std::uint64_t i) {
        CheckIndex(i);
        return m_data[i];
    }
    const T &at(std::uint64_t i) const {
        CheckIndex(i);
        return m_data[i];
    }

    void swap(mapped_array &other) noexcept {
        std::swap(m_mapped, other.m_mapped);
        std::swap(m_size, other.m_size);
        std::swap(m_file, other.m_file);
        std::swap(m_data, other.m_data);
    }

  private:
    void CopyFrom(const mapped_array &other) {
        Resize(other.m_size);
        std::copy(other.m_data, other.m_data + other.m_size, m_data);
    }
    void CheckIndex(std::uint64_t i) const {
        if (i >= m_size)
            throw std::out_of_range("Index is out of range.");
    }

    bool m_mapped = false;
    std::uint64_t m_size = 0;
    zyl::MappedTempFile m_file;
    T *m_data = nullptr;
};
