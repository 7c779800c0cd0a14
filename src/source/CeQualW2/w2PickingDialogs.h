#pragma once

// The CE-QUAL-W2 branch attributes and segment attributes dialogs let the
// user pick arcs or polygons in the graphics window; each raises its flag
// while it is open so that a tool change keeps the picked selection.
bool &w2BranchAttributesDialogOpen();
bool &w2SegmentAttributesDialogOpen();
