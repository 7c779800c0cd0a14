#pragma once
// Include only where the signal is connected or emitted: it pulls in
// boost.signals2.
#include "shared/feature/fline.h"

#include <boost/signals2/signal.hpp>

namespace zyl {

// Tells listeners that an arc of a coverage was selected or unselected.
class ArcSelectSignal : public boost::signals2::signal<void(SelectSignals_enum, farcrec *)> {};

} // namespace zyl
