#pragma once
// Shared ownership of a VTK object: the holder adopts the one reference that
// a VTK New gives and calls Delete when the last copy lets go.

#include <memory>
#include <type_traits>

namespace zyl {

template <class T> class Vptr {
  public:
    struct Deleter {
        void operator()(T *a_object) const {
            if (a_object)
                a_object->Delete();
        }
    };

    Vptr() = default;
    // When the count cannot be allocated the object is deleted at once and
    // std::bad_alloc propagates (std::shared_ptr's own guarantee).
    explicit Vptr(T *a_object) : m_ptr(a_object, Deleter()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U *, T *>>>
    Vptr(const Vptr<U> &a_other) : m_ptr(a_other.m_ptr) {}

    Vptr &operator=(T *a_object) {
        m_ptr = std::shared_ptr<T>(a_object, Deleter());
        return *this;
    }

    T *Get() const { return m_ptr.get(); }
    T *operator->() const { return m_ptr.get(); }
    T &operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    long UseCount() const { return m_ptr.use_count(); }

    // The holder of a derived class, sharing the count, when the object is of
    // that class; an empty holder otherwise.
    template <class U> Vptr<U> DownCast() const {
        Vptr<U> result;
        if (U *derived = U::SafeDownCast(m_ptr.get()))
            result.m_ptr = std::shared_ptr<U>(m_ptr, derived);
        return result;
    }

  private:
    template <class U> friend class Vptr;
    std::shared_ptr<T> m_ptr;
};

} // namespace zyl
