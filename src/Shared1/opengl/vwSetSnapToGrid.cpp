#include "Shared1/opengl/vwSetSnapToGrid.h"

#include "Shared1/opengl/View.h"

void vwSetSnapToGrid(bool on, double spacing) { vwSetSnapIncrement(on, spacing); }
