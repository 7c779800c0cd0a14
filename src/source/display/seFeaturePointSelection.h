#pragma once
// The selected marks of the active coverage's nodes and points.
struct fpointrec;

// Clears the mark of every node and point of the active coverage; quiet
// holds back the notice of the change.
void seUnselectFeaturePoints(bool a_quiet);
// Marks the point selected; a selected point is unmarked when toggling and
// stays so otherwise.
void feSelectFeaturePoint(fpointrec *a_point, bool a_toggle);
