#pragma once

namespace zyl {
class EOpenDWG;
namespace opengl {
class Device;
}
} // namespace zyl

// (Re)creates the drawing's rendering device and view; without a device it
// builds its own. Drawings are not rendered yet, so none has a view to set
// up and nothing happens.
void zyldwgSetupDrawingView(const zyl::EOpenDWG *drawing, zyl::opengl::Device *device);
