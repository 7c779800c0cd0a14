#pragma once

struct tinrecord;

// The graphics window's TIN editing tools: their palette ids with the texts
// of the status bar and the tooltip.
struct tnEditTool {
    int id;
    const char *statusText;
    const char *tooltip;
};

inline constexpr int tnToolSwapEdges = 40295;
inline constexpr int tnToolAddVertices = 40296;
inline constexpr int tnToolCreateTriangle = 40297;
inline constexpr int tnToolCreateScatterPoint = 40487;

// The tool with the id, or none.
const tnEditTool *tnFindEditTool(int id);

// What follows every change of the TIN's vertices or triangles by a tool:
// its cached contours go, the display rebuilds the TIN, the project is
// marked modified and a redraw is requested.
void tnFinishTinEdit(tinrecord *tin);
