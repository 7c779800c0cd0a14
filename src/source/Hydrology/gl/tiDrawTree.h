#pragma once

class HydroTree;

// Records the tree into the list being built: empties the three label
// lists, then visits every node below the root in tree order, drawing each
// outlet, basin and diversion and listing it for its label.
void tiDrawTree(const HydroTree &tree);
