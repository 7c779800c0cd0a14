#pragma once

// The triangle of an active 2-D grid cell under a window pixel: the cell is
// cut into four triangles, each an edge of the cell with its centre, tried
// edge (i, j)-(i + 1, j) first and on round the cell; a pixel on a shared
// side belongs to the first. True with the triangle's plane A x + B y + C z
// + D = 0; false when the pixel lies outside the cell.
bool gdPickCellTriangle(int a_cell, int a_pixelX, int a_pixelY, double &a_a, double &a_b,
                        double &a_c, double &a_d);
