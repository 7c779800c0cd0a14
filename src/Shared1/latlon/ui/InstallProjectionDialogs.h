#pragma once

namespace zyl {

// Gives the coordinate-system code its screen: the projection chooser, the
// reprojection dialogs, the current-projection dialog and yes/no question of
// the projection-file checks, and the question, folder chooser and status
// text of the datum-grid search. Run once at start-up.
void InstallProjectionDialogs();

} // namespace zyl
