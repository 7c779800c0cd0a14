#pragma once

// A box around a view-plane point: centre and half-sizes in view-plane
// units.
struct vwPickBox {
    double x = 0, y = 0;
    double dx = 0, dy = 0;
};

// The box of a screen point, reaching a_size pixels each way.
vwPickBox vwMakePickBox(int a_pixelX, int a_pixelY, int a_size);
