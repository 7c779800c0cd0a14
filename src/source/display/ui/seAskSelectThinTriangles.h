#pragma once

inline constexpr const char *kSeThinBoundaryOnlyText = "Select thin boundary triangles only";
inline constexpr const char *kSeThinEverywhereText = "Select thin triangles on the entire TIN";

// The long/thin triangle command: asks whether to select the thin triangles
// along the boundary (the default) or over the whole active TIN, and
// selects them; nothing on Cancel. Without an active TIN with triangles, the
// miss beep.
void seAskSelectThinTriangles();
