#include "shared/plot/hgPlotBox.h"

int hgPlotBoxWidth = 100;
int hgPlotBoxHeight = 75;

void hgPlotBoxRect(int a_x, int a_y, int &a_left, int &a_top, int &a_right, int &a_bottom) {
    a_left = a_x + 3;
    a_top = a_y - hgPlotBoxHeight - 3;
    a_right = a_x + hgPlotBoxWidth + 3;
    a_bottom = a_y - 3;
}
