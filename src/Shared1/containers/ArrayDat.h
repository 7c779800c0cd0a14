#pragma once

#include "shared/containers/mapped_array.h"

#include <cstdint>
#include <memory>

// The storage of a continuous array: one block of elements, owned from the
// free store, owned through a mapped temporary file (m_useMappedArray, set
// before allocating), or borrowed from the caller (m_noDelete).
template <typename T> class ArrayDat {
  public:
    ArrayDat() = default;
    ArrayDat(const ArrayDat &) = delete;
    ArrayDat &operator=(const ArrayDat &) = delete;
    ~ArrayDat() { Delete(); }

    // A new block of count elements, not initialised, in place of the present
    // one. The block is the holder's own, so it is freed later even when the
    // holder borrowed before. On failure the holder is left without a block
    // and the exception passes on.
    void Alloc(std::int64_t count) {
        Delete();
        m_noDelete = false;
        if (count < 0)
            count = 0;
        if (m_useMappedArray) {
            auto mapped = std::make_unique<mapped_array<T>>();
            mapped->Resize(static_cast<std::uint64_t>(count));
            m_ptr = mapped->data();
            m_mArr = std::move(mapped);
        } else {
            m_block = std::make_unique_for_overwrite<T[]>(static_cast<std::size_t>(count));
            m_ptr = m_block.get();
        }
    }
    // Lets go of the block, freeing it unless it is borrowed.
    void Delete() {
        if (!m_noDelete) {
            m_mArr.reset();
            m_block.reset();
        }
        m_ptr = nullptr;
    }

    T *m_ptr = nullptr;
    bool m_noDelete = false;
    bool m_useMappedArray = false;
    std::unique_ptr<mapped_array<T>> m_mArr;

  private:
    std::unique_ptr<T[]> m_block;
};
