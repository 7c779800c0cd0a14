#include "source/Main/RequestProgressControl.h"

#include "Shared1/feedback/FeedbackHooks.h"

namespace {

ProgressControlProvider &Provider() {
    static ProgressControlProvider provider;
    return provider;
}

} // namespace

void SetProgressControlProvider(ProgressControlProvider provider) {
    Provider() = std::move(provider);
}

void RequestProgressControl(std::shared_ptr<zyl::feedback::ProgressControl> &control) {
    if (Provider())
        control = Provider()();
}

void InstallProgressControlHook() { zyl::feedback::ProgressControlHook = &RequestProgressControl; }
