#include "Shared1/opengl/Callbacks.h"

namespace zyl::opengl {

namespace {
std::unique_ptr<Callbacks> &CallbacksHolder() {
    static std::unique_ptr<Callbacks> holder;
    return holder;
}
} // namespace

void SetCallbacks(Callbacks *callbacks) { CallbacksHolder().reset(callbacks); }

Callbacks *GetCallbacks(Callbacks *callbacks) {
    if (!CallbacksHolder())
        CallbacksHolder().reset(callbacks);
    return CallbacksHolder().get();
}

} // namespace zyl::opengl
