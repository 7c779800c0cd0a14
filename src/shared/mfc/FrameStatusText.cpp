#include "shared/mfc/FrameStatusText.h"

std::function<void(const std::string &text)> &FrameStatusTextHook() {
    static std::function<void(const std::string &)> hook;
    return hook;
}

int SetFrameStatusText(const char *text) {
    auto &hook = FrameStatusTextHook();
    if (!hook)
        return 0;
    hook(text ? text : "");
    return 1;
}
