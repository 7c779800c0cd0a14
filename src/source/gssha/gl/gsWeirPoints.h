#pragma once

// The weir points of the GSSHA structures, with their display attribute.
void gsDrawWeirPoints();
