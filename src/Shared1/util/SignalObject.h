#pragma once

#include <boost/signals2/signal.hpp>

namespace zyl::util {

// Gives T a begin and an end signal carrying an Arg; callbacks run in the
// order they were connected.
template <class T, class Arg> class SignalObject {
  public:
    virtual ~SignalObject() = 0;

    void Begin(Arg arg) { BeginSignal(arg); }
    void End(Arg arg) { EndSignal(arg); }

    boost::signals2::signal<void(Arg)> BeginSignal;
    boost::signals2::signal<void(Arg)> EndSignal;
};

template <class T, class Arg> SignalObject<T, Arg>::~SignalObject() = default;

} // namespace zyl::util
