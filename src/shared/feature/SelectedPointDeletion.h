#pragma once
// Deleting the selected feature points of a coverage, reconnecting the
// network around deleted nodes when the user setting asks for it, and
// inserting a vertex at a distance along an arc.
#include "shared/feature/fline.h"

// The count bounds the deletions of nodes and free points; every selected
// vertex is deleted. With "g_connectafterdelete" (section "FeatureLine",
// default on) a node between two arcs joins them, and a node of more arcs
// collapses one of them and moves the others to its far node; otherwise its
// arcs go with it. Nodes left without arcs become free points first, and
// orphaned nodes go at the end.
void feDeleteSelectedPoints(int a_count, zyl::coveragerec *a_coverage, bool a_erase);
// None at the first node, past the arc's end or within 1e-6 of an existing
// point along the arc.
fpointrec *feInsertVertexAtDistance(zyl::coveragerec *a_coverage, farcrec *a_arc, double a_distance,
                                    bool a_snap);
