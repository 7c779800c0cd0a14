#pragma once

#include <memory>

namespace zyl {

// Base of the process-wide objects that are made on first use and live until
// exit. T befriends Singleton<T> when its constructor is private.
template <class T> class Singleton {
  public:
    static T &Instance() {
        static const std::shared_ptr<T> instance(new T);
        return *instance;
    }

  protected:
    Singleton() = default;
    Singleton(const Singleton &) = delete;
    Singleton &operator=(const Singleton &) = delete;
};

} // namespace zyl
