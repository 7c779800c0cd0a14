#include "shared/mfc/GraphicsWindowSignal.h"

boost::signals2::signal<void()> &gwGetWindowSignal() {
    static boost::signals2::signal<void()> signal;
    return signal;
}

void gwFireWindowSignal() { gwGetWindowSignal()(); }
