#pragma once

#include <functional>
#include <string>
#include <vector>

// The choice between the system's OpenGL driver and Mesa's software one
// (llvmpipe), made once before the first window context. Modes: 0 check and
// ask when features are missing, 1 check and switch without asking, 2
// always the system driver, anything else always the software one.

// The required extensions missing from the extension text.
std::vector<std::string> MissingOpenGLFeatures(const std::string &extensions);

// The extension text of the system driver, from an offscreen context; false
// when no context can be made.
bool QueryOpenGLExtensions(std::string &extensions);

// What the user answered: 1 switch automatically, 2 system, 3 software, and
// whether to ask again.
struct OpenGLChoiceAnswer {
    int choice = 1;
    bool askAgain = true;
};
using OpenGLChoiceQuestion = std::function<OpenGLChoiceAnswer()>;

// True for the system driver. The mode changes to the user's answer when
// told not to ask again, and always to 1 after "Autoselect". With the debug
// switch "zyl_mesa" the software driver is used whatever the mode.
bool ChooseOpenGLLibrary(int &mode, const std::string &extensions, bool queried,
                         const OpenGLChoiceQuestion &ask);

// The question as a dialog "OpenGL Rendering Version".
OpenGLChoiceAnswer AskOpenGLChoice();

// Whether the process draws with the software driver already.
bool UsingSoftwareOpenGL();
// Runs the program again with the software driver; returns only on failure.
void RestartWithSoftwareOpenGL();
