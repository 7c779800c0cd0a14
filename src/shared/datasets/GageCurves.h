#pragma once

#include <functional>

class functionrec;

// Deletes the gage curve group of the dataset (or, with no dataset, the group
// of that name) with its curves on every gage. Holds only what is used so
// far: the call, which the gage code answers through the hook.
void gaiDeleteCurvegroup(functionrec *dataset, const char *name);
std::function<void(functionrec *, const char *)> &gaiDeleteCurvegroupHook();
