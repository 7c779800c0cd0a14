#pragma once

#include <unordered_map>
#include <vector>

struct trianglelist;
struct trianglerec;
struct vertexrec;
struct vertexset;

// Smoothing of the active TIN's active scalar dataset: flat areas enclosed
// only by higher or only by lower ground get their most central vertices
// moved, then every free vertex relaxes towards the weighted mean of its
// nearest neighbours across the triangulation.

// What a vertex carries while its TIN is smoothed.
struct vrSmoothingRecord {
    double startValue = 0;
    // Distance to the nearest border vertex of its flat area.
    double borderDistance = 0;
    bool done = false;
    bool border = false;
};

// The records of one smoothing, and the flat area being worked on.
struct tnSmoothingState {
    std::unordered_map<const vertexrec *, vrSmoothingRecord> records;
    std::vector<vertexrec *> borderVertices;
    std::vector<trianglerec *> groupTriangles;
    vrSmoothingRecord &Of(const vertexrec *vertex) { return records[vertex]; }
};

// TIN > Data > Smooth Dataset: the active dataset is copied under its own
// name and smoothed; the source keeps its values under the name followed by
// "_orig".
void tnSmoothActiveDataset();

// Fills the records (start value = active value, done = locked) and clears
// the vertices' marks; true when a vertex has no triangles.
bool vrInitSmoothingRecords(vertexset &vertices, tnSmoothingState &state);
// The flat-area pass: each group of adjacent flat triangles enclosed only by
// higher (or only by lower) ground has its most central vertices lowered (or
// raised) by 0.4 and locked. Triangle marks end as the group numbers.
void tnRaiseFlatAreas(trianglelist &triangles, tnSmoothingState &state);
// Gives the flat triangle and every flat triangle reached from it across
// edges the group number, collecting the border vertices and whether the
// ground beyond the border rises or falls.
void trSpreadFlatGroup(trianglerec *triangle, int group, bool &higher, bool &lower,
                       tnSmoothingState &state);
void vrAddBorderVertex(vertexrec *vertex, tnSmoothingState &state);
void tnComputeBorderDistances(int group, tnSmoothingState &state);
// True when no vertex was left to move; every corner of the group is then
// done.
bool tnShiftFlatCentres(int group, bool lower, tnSmoothingState &state);
// One relaxation of every vertex not done towards the inverse-distance mean
// of its seven nearest neighbours, kept within 0.4 of its start value when
// the mean lies more than 0.5 away.
void vrSmoothValuesOnce(vertexset &vertices, tnSmoothingState &state);
