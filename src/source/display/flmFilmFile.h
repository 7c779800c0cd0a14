#pragma once

// The file name of the film while it is being made; only a film of exactly
// this name is ever deleted.
inline constexpr char flmTempFilmName[] = "temp_yvd.avi";

// Moves a pending film from its temporary path to the chosen folder and name,
// replacing a film already there only once the new one is in place. True
// when the film lies at the target, which becomes the film's path.
bool flmSaveFilm();
// Deletes the film when it is the temporary film; true when it was deleted.
bool flmDeleteTempFilm();
