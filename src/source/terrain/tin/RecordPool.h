#pragma once

#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

// Zeroed records of one kind taken from chunks, with a free list, so that a
// TIN of a million vertices costs a few hundred allocations. Records moved
// to another set may be freed there: that set adopts this pool's chunks.
template <typename Record> class RecordPool {
    static_assert(std::is_trivially_copyable_v<Record>);

  public:
    // A zeroed record; null when memory runs out.
    Record *Take() {
        Record *record = m_free;
        if (record) {
            m_free = *reinterpret_cast<Record **>(record);
        } else {
            if (m_chunks.empty() || m_used == kChunk) {
                auto *chunk =
                    static_cast<Record *>(::operator new(sizeof(Record) * kChunk, std::nothrow));
                if (!chunk)
                    return nullptr;
                m_chunks.emplace_back(chunk);
                m_used = 0;
            }
            record = m_chunks.back().get() + m_used++;
        }
        std::memset(static_cast<void *>(record), 0, sizeof(Record));
        return record;
    }

    void Give(Record *record) {
        *reinterpret_cast<Record **>(record) = m_free;
        m_free = record;
    }

  private:
    static_assert(sizeof(Record) >= sizeof(Record *));
    static constexpr std::size_t kChunk = 4096;
    struct Release {
        void operator()(Record *chunk) const { ::operator delete(chunk); }
    };
    std::vector<std::unique_ptr<Record, Release>> m_chunks;
    std::size_t m_used = 0;
    Record *m_free = nullptr;
};
