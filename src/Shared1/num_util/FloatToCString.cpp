#include "Shared1/num_util/FloatToCString.h"

#include <cstdio>

namespace zyl {

std::string FloatToCString(float a_value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(a_value));
    return text;
}

} // namespace zyl
