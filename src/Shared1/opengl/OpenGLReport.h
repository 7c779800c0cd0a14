#pragma once

#include <string>

namespace zyl::opengl {

// Writes the system's OpenGL strings, from an offscreen context of the
// default library, as the report the OpenGL support check reads: an
// "OpenGL:" line, then vendor, renderer, "Version:" and one extension name
// a line. False, with the reason in problem, when there is no context or
// the file cannot be written.
bool WriteOpenGLReport(const std::string &path, std::string &problem);

} // namespace zyl::opengl
