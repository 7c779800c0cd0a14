#pragma once

#include <boost/signals2/signal.hpp>

namespace zyl::util {

// Gives T a begin and an end signal carrying an Arg; callbacks run in the
// order they were connected.
template <class T, class Arg> class SignalObject {
  public:
    virtual ~SignalObject() = 0;

    void Begin(Arg arg);
    void End(Arg arg);

    boost::signals2::signal<void(Arg)> BeginSignal;
    boost::signals2::signal<void(Arg)> EndSignal;
};

// Defined outside the class so that a signal object declared `extern
// template` is raised through one instantiation, not one per calling file.
template <class T, class Arg> SignalObject<T, Arg>::~SignalObject() = default;
template <class T, class Arg> void SignalObject<T, Arg>::Begin(Arg arg) { BeginSignal(arg); }
template <class T, class Arg> void SignalObject<T, Arg>::End(Arg arg) { EndSignal(arg); }

} // namespace zyl::util
