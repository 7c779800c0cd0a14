#pragma once

#include <string>

// The GLSL sources the display layer falls back on when the program's
// "shaders/" folder lacks a file, and the reading of those files.

namespace zyl::opengl {

// The surface program "functional": attribute new_z replaces the vertex z;
// uniforms num_lights and lights_on_off[gl_MaxLights] pick the lights.
extern const char *const kFunctionalVertexSource;
// The image-draping programs: uniforms NumLights, SpecIsOn, ZMag, Low, Span
// and Texture, varying Norm.
extern const char *const kTexGenVertexSource;
extern const char *const kTexGenFragmentSource;

// Reads "shaders/" + program + extension (".vert" or ".frag") from the
// program's folder; false, and the text unchanged, when it cannot be opened.
bool ReadShaderFile(const std::string &program, const char *extension, std::string &source);

} // namespace zyl::opengl

void SetDefaultTexGenVertexSource(std::string &source);
void SetDefaultTexGenFragmentSource(std::string &source);
