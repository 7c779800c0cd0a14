#pragma once

// Asks how the user wants to give a selection polygon; the one method so far
// is entering it interactively (0). True when the user accepted, with the
// chosen method's index in the output.
bool seChoosePolygonMethod(int *a_method);
