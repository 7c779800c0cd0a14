#include "Shared1/latlon/GisSdkVerticalDisplay.h"

#include <mutex>

namespace {

std::mutex &VerticalDisplayMutex() {
    static std::mutex mutex;
    return mutex;
}

GM_VerticalDisplayOptions_t &VerticalDisplayOptions() {
    static GM_VerticalDisplayOptions_t options;
    return options;
}

} // namespace

GM_VerticalDisplayOptions_t GM_GetVerticalDisplayOptions() {
    const std::lock_guard lock(VerticalDisplayMutex());
    return VerticalDisplayOptions();
}

void GM_SetVerticalDisplayOptions(const GM_VerticalDisplayOptions_t &a_options) {
    const std::lock_guard lock(VerticalDisplayMutex());
    VerticalDisplayOptions() = a_options;
}
