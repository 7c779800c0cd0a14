#pragma once

#include <string>
#include <vector>

namespace yvd_test {

// A log of some GL calls the code under test makes, taken by wrappers that
// stand in front of the GL library in the test program: glBegin, glEnd,
// glVertex2d/2i/3d, glNormal3d/3f, glTexCoord1d, glFinish, glFlush, glPushAttrib,
// glPopAttrib, glPushClientAttrib, glPopClientAttrib, glEnableClientState,
// glDrawArrays, glDrawElements (the indices' address as a number), glCallList,
// glEnable, glDisable, glPolygonOffset and glLineWidth, written as "glBegin(1)", "glVertex2d(11,3)"
// ... (enums as decimal numbers). Nothing is logged until the log is started.
void StartGlCallLog();
void StopGlCallLog();
const std::vector<std::string> &GlCallLog();
// How many logged calls begin with the text.
int CountGlCalls(const std::string &prefix);

} // namespace yvd_test
