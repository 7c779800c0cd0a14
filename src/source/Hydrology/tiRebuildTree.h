#pragma once

class HydroTree;

// Lays the tree's nodes out again from its drainage records: one top node
// per outlet at the outlet's place, with one child node per basin draining
// to it at the basin's centroid, named as the basin. A tree without
// drainage records keeps its nodes. The flag names the records' source
// (TIN or drainage coverage), which both give alike here.
void tiRebuildTree(HydroTree &tree, int flag);
