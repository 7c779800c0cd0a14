#pragma once

struct tinrecord;

// Triangle normal codes (every normal turned to point to negative z) and, for
// each vertex, the average code of its triangles (0 with none).
void tnComputeNormals(tinrecord &tin);
