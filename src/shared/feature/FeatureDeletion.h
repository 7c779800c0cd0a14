#pragma once
// Deleting arcs, nodes, free points and vertices with everything that hangs
// on them, and releasing whole point and arc lists.
#include "shared/feature/fline.h"

// The arc's ends must already be out of their nodes' lists unless orphan
// nodes are deleted. Polygons on its sides go (the universal polygon is
// rebuilt at the end unless suppressed), groups holding it go. The pointer
// becomes null.
void feDeleteArc(zyl::coveragerec *a_coverage, farcrec *&a_arc, bool a_deleteOrphanNodes);
// Takes the arc's ends out of its nodes' lists first.
void feRemoveArc(zyl::coveragerec *a_coverage, farcrec *&a_arc, bool a_deleteOrphanNodes);
// A vertex also leaves its arc (the given one, else the one that holds it).
void feDeleteFeaturePoint(fpointlisttype *a_list, fpointrec *&a_point, char a_kind, farcrec *a_arc);
// Takes the vertex out of the list and, with both given, the entry out of
// the arc's vertex list; the caller releases the entry.
void feDeleteVertex(fpointlisttype *a_list, fpointrec *&a_vertex, farcrec *a_arc,
                    fpointptrrec *a_entry);
void feFreePointList(fpointlisttype *a_list);
