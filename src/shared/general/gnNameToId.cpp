#include "shared/general/gnNameToId.h"

std::int32_t gnNameToId(std::int32_t base, const char *name) {
    std::uint64_t hash = 0;
    for (const char *c = name; c && *c; ++c) {
        const auto byte =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<signed char>(*c)));
        hash ^= byte + 0x9e3779b9u + (hash << 6) + (hash >> 2);
    }
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(hash));
    const std::uint32_t magnitude =
        low < 0 ? 0u - static_cast<std::uint32_t>(low) : static_cast<std::uint32_t>(low);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(base) + magnitude + 10000u);
}
