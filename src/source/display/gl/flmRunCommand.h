#pragma once

#include <functional>
#include <string>

// The film loop commands: from the wizard's answers in the film loop state to
// a saved film that is shown, and the same film made unattended at start-up.

// The film loop wizard: fills the film loop state and answers whether the
// user finished it. The windows install it.
std::function<bool()> &flmRunWizardHook();
// Runs the wizard, makes the film, saves it and opens the KMZ (when its
// export is on) or plays the AVI. The KMZ is closed afterwards, and deleted
// unless it was written.
void flmRunCommand();
// The film of the "-gsshakmz" start-up option: the active object's transient
// dataset over all its time steps, saved under the file name made unique in
// the current folder. Nothing is opened or played.
void flmMakeCommandLineFilm(const std::string &fileName = "yvd.avi");
// Writes the points of the scatter dataset named in the film loop state into
// the KMZ, one placemark per point and frame.
void flmWriteScatterKmz();
