#pragma once
// Include only where the signal is connected or emitted: it pulls in
// boost.signals2.
#include <boost/signals2/signal.hpp>

// The program-wide signal of the graphics window that other modules listen
// to; it carries nothing.
boost::signals2::signal<void()> &gwGetWindowSignal();
// Emits it to every listener.
void gwFireWindowSignal();
