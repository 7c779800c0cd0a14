#pragma once

namespace zyl::opengl {

// The process-wide OpenGL lighting state that the scene drawing switches
// on. No light scheme feeds it yet, so it is off: applying it switches
// lighting off with light 0 ready in white.
class LightingModel {
  public:
    static LightingModel &Instance();
    void Apply();
};

} // namespace zyl::opengl
