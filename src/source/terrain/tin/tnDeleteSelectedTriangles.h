#pragma once

struct tinrecord;

// Deletes the selected triangles of the TIN, detached from their corners,
// whose `mark` is set; the vertices stay, possibly without triangles. Then
// clears all selections, sets the TIN display flag, marks the project
// modified and requests a redraw.
void tnDeleteSelectedTriangles(tinrecord *tin);
