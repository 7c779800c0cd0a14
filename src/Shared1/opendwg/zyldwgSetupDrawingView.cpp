#include "Shared1/opendwg/zyldwgSetupDrawingView.h"

void zyldwgSetupDrawingView(const zyl::EOpenDWG *, zyl::opengl::Device *) {}
