#include "Shared1/sys_utils/RemoteDesktopWatcher.h"

namespace zyl::sys_utils {

RemoteDesktopWatcher &RemoteDesktopWatcher::Get() {
    static RemoteDesktopWatcher watcher;
    return watcher;
}

} // namespace zyl::sys_utils
