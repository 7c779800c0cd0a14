#pragma once
// The options of the Clean command, the states of their controls, and the
// command's steps around its dialog: presetting the options from the
// remembered ones and the selection, and applying them after OK.
#include "shared/feature/fline.h"

struct CleanOptions {
    bool snapNodes = true;
    bool snapSelectedNodes = false;
    // The dialog always clears and disables it.
    bool intersectArcs = true;
    bool intersectSelectedArcs = false;
    bool removeDanglingArcs = true;
    // Set by the command; they enable the two selection choices.
    bool nodesSelected = false;
    bool arcsSelected = false;
    double tolerance = 0.0001;
    // Neither shown nor exchanged by the dialog.
    double intersectionTolerance = 1e-6;
    double minimumLength = 0.1;
};

// Which controls the options leave usable.
struct CleanControlStates {
    bool snapSelectedNodes = false;
    bool intersectSelectedArcs = false;
    bool intersectArcs = false;
    bool tolerance = false;
    bool minimumLength = false;
};
// Also clears the intersect-arcs choice.
CleanControlStates feCleanControlStates(CleanOptions &a_options);

// The remembered options with the selection of the coverage (null: the
// active one): selected points preset only "Snap selected nodes", else
// selected arcs only "Intersect selected arcs".
CleanOptions feCleanOptionsForRun(zyl::coveragerec *a_coverage);
// Cleans with the options, one tolerance serving snapping and splitting;
// afterwards no point is selected when points were, and every arc is when
// arcs were. Tolerance and minimum length are remembered; the three
// check boxes only when nothing was selected.
void feApplyCleanOptions(const CleanOptions &a_options, zyl::coveragerec *a_coverage);
