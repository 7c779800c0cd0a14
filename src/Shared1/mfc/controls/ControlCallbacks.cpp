#include "Shared1/mfc/controls/ControlCallbacks.h"

#include <utility>

namespace zyl::mfc {

namespace {

std::shared_ptr<Callbacks> &Slot() {
    static std::shared_ptr<Callbacks> callbacks;
    return callbacks;
}

} // namespace

std::shared_ptr<Callbacks> GetCallbacks() { return Slot(); }

void SetCallbacks(std::shared_ptr<Callbacks> callbacks) { Slot() = std::move(callbacks); }

} // namespace zyl::mfc

namespace zyl::mfc_ns {

void RKWCallbacks::DrawButtonBitmap(QImage &, unsigned) {}

unsigned RKWCallbacks::ButtonBitmapValue() { return 0; }

void InstallRKWCallbacks() {
    if (!mfc::GetCallbacks())
        mfc::SetCallbacks(std::make_shared<RKWCallbacks>());
}

} // namespace zyl::mfc_ns
