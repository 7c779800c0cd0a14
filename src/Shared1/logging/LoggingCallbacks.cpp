#include "Shared1/logging/LoggingCallbacks.h"

namespace zyl::logging {

namespace {
std::unique_ptr<Callbacks> &InstalledLoggingCallbacks() {
    static std::unique_ptr<Callbacks> installed;
    return installed;
}
} // namespace

void Callbacks::Install(std::unique_ptr<Callbacks> callbacks) {
    InstalledLoggingCallbacks() = std::move(callbacks);
}

Callbacks *Callbacks::Get() { return InstalledLoggingCallbacks().get(); }

} // namespace zyl::logging
