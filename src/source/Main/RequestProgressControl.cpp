#include "source/Main/RequestProgressControl.h"

#include "Shared1/feedback/FeedbackHooks.h"

namespace {

ProgressControlProvider &InstalledProgressControlProvider() {
    static ProgressControlProvider provider;
    return provider;
}

} // namespace

void SetProgressControlProvider(ProgressControlProvider provider) {
    InstalledProgressControlProvider() = std::move(provider);
}

void RequestProgressControl(std::shared_ptr<zyl::feedback::ProgressControl> &control) {
    if (InstalledProgressControlProvider())
        control = InstalledProgressControlProvider()();
}

void InstallProgressControlHook() { zyl::feedback::ProgressControlHook = &RequestProgressControl; }
