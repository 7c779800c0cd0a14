#include "Shared1/util/BoolVectorToChars.h"

namespace zyl {

void BoolVectorToChars(const std::vector<bool> &flags, std::vector<char> &bytes) {
    bytes.resize(flags.size());
    for (std::size_t i = 0; i < flags.size(); ++i)
        bytes[i] = flags[i] ? 1 : 0;
}

} // namespace zyl
