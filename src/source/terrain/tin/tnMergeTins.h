#pragma once

#include <string>
#include <vector>

struct tinrecord;
struct trianglerec;
namespace zyl {
class coveragerec;
}

// Merging an ordered list of TINs into one new TIN at the head of the
// project's list. In the overlap merges a later TIN wins where it overlaps
// earlier ones. With `deleteOld` the listed TINs go once the merged one
// exists.

// Every vertex of every TIN, triangulated anew.
void tnMergeAllRetriangulate(const std::vector<tinrecord *> &tins, bool deleteOld,
                             const std::string &name);
// The first TIN's copy, each later TIN's vertices replacing those inside its
// boundary, triangulated anew.
void tnMergeOverlapRetriangulate(const std::vector<tinrecord *> &tins, bool deleteOld,
                                 const std::string &name);
// The same keeping the triangles: each later TIN is pasted into the copy.
void tnMergeOverlapKeepTriangles(const std::vector<tinrecord *> &tins, bool deleteOld,
                                 const std::string &name);

// Deletes the target's vertices (with their triangles) inside the source's
// boundary.
void tnRemoveVerticesInside(tinrecord &source, tinrecord &target);
// Replaces the part of the target inside the source's boundary by the
// source's triangles; a source without triangles only adds its vertices.
void tnPasteTin(tinrecord *source, tinrecord *target, bool deleteSource);
// Cuts the target along the polygons of the active coverage (the source's
// boundary) and copies the source's triangles in.
void tnCutAndPasteTriangles(tinrecord &source, tinrecord &target);
// Removes the target's drainage streams inside the coverage's polygons. TINs
// carry no drainage data yet, so there is nothing to remove.
void tnRemoveDrainageInside(tinrecord &target, zyl::coveragerec &coverage);
// Gives every unmarked triangle reachable through neighbours the triangle's
// mark; an explicit stack keeps any TIN size off the call stack.
void trSpreadMark(trianglerec *triangle);
