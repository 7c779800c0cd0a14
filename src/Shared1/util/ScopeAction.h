#pragma once

#include <memory>
#include <utility>

namespace zyl::util {

// Makes the arg of a new scope of one type; specialise it for args that are
// not simply default-constructed.
template <class T, class Arg> struct ScopeActionArg {
    static Arg Make() { return Arg{}; }
};

// Brackets its lifetime between T::Begin and T::End. Scopes of one type keep
// one process-wide count of the counted scopes open, so that of nested
// scopes only the one that brings the count back to 0 ends.
template <class T, class Arg> class ScopeAction {
  public:
    explicit ScopeAction(std::shared_ptr<T> object)
        : ScopeAction(false, false, std::move(object)) {}

    // noCount: neither raise nor lower the count. noEnd: the destruction
    // does nothing at all.
    ScopeAction(bool noCount, bool noEnd, std::shared_ptr<T> object)
        : m_object(std::move(object)), m_arg(ScopeActionArg<T, Arg>::Make()), m_noCount(noCount),
          m_noEnd(noEnd) {
        if (!m_noCount)
            ++Count;
        m_object->Begin(m_arg);
    }

    ~ScopeAction() {
        if (m_noEnd)
            return;
        // A count forced below 1 by someone else still ends the scope, but a
        // negative count never does.
        if (!m_noCount && Count > 0)
            --Count;
        if (Count == 0)
            End();
    }

    ScopeAction(const ScopeAction &) = delete;
    ScopeAction &operator=(const ScopeAction &) = delete;

    // Ends the scope now; the count is left for the destruction.
    void End() {
        if (m_ended)
            return;
        m_ended = true;
        m_object->End(m_arg);
    }

    // The number of counted scopes of this type that are open. Callers may
    // set it to suspend the scopes' end work.
    static inline int Count = 0;

  private:
    std::shared_ptr<T> m_object;
    Arg m_arg;
    bool m_ended = false;
    bool m_noCount;
    bool m_noEnd;
};

} // namespace zyl::util
