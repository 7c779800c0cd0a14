#include "source/terrain/dem/DemColumns.h"

#include <sys/mman.h>

#include <cstdlib>

namespace zyl::dem {

namespace {

// Blocks this large are asked for as huge pages: a DEM of hundreds of
// megabytes then costs a few hundred page faults on its first writes instead
// of hundreds of thousands.
constexpr std::size_t kDemHugePageBytes = std::size_t{2} << 20;
constexpr std::size_t kDemHugeBlockBytes = 16 * kDemHugePageBytes;

} // namespace

void *AllocateZeroedBlock(std::size_t a_bytes) {
    if (a_bytes < kDemHugeBlockBytes)
        return std::calloc(a_bytes, 1);
    void *block =
        mmap(nullptr, a_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
    // Only advice: without huge pages the block works the same.
    madvise(block, a_bytes, MADV_HUGEPAGE);
    return block;
}

void FreeZeroedBlock(void *a_block, std::size_t a_bytes) {
    if (!a_block)
        return;
    if (a_bytes < kDemHugeBlockBytes)
        std::free(a_block);
    else
        munmap(a_block, a_bytes);
}

} // namespace zyl::dem
