#pragma once

#include <memory>

namespace zyl::util {

// Gives T creation in a shared pointer and one process-wide instance.
template <class T> class SharedPtr {
  public:
    static std::shared_ptr<T> New() { return std::make_shared<T>(); }

    // The same object on every call, made on the first.
    static std::shared_ptr<T> Instance() {
        static const std::shared_ptr<T> instance = New();
        return instance;
    }
};

} // namespace zyl::util
