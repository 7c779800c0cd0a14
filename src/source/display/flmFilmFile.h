#pragma once

#include <string>

// The file name of the film while it is being made; only a film of exactly
// this name is ever deleted.
inline constexpr char flmTempFilmName[] = "temp_yvd.avi";

// Moves a pending film from its temporary path to the chosen folder and name,
// replacing a film already there only once the new one is in place. True
// when the film lies at the target, which becomes the film's path.
bool flmSaveFilm();
// Deletes the film when it is the temporary film; true when it was deleted.
bool flmDeleteTempFilm();

// A new film's names: the AVI folder (the current folder when there is none
// yet) with the file name made unique in it, and a new KMZ document under
// the exporter's file name made unique in the current folder.
void flmNameNewFilm(const std::string &fileName);
// Points the film's path at the temporary film in the program's temporary
// folder; false when there is no such folder.
bool flmUseTemporaryFilmPath();
