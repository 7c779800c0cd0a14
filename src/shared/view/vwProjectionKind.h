#pragma once

#include <functional>

// The current view's projection kind, for code below the drawing layer: the
// drawing view's while one is current (vwViewTransform.h), else the
// provider's; with neither, the view's default, the plan view.
constexpr int vwPlanViewKind = 2;

using vwProjectionKindProvider = std::function<int()>;
// An empty provider removes the installed one.
void vwSetProjectionKindProvider(vwProjectionKindProvider a_provider);

int vwGetProjectionKind();
