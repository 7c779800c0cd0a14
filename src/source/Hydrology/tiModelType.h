#pragma once

// The current hydrologic model type: 0 HEC-1, 1 TR-20, 2 Rational, 3 NSS,
// 4 MODRAT, 5 TR-55, 6 HSPF, 7 OC Rational, 8 OC Hydrograph, 9 HEC-HMS,
// 10 SWMM.
int tiGetCurrentModelType();
void tiSetModelType(int type);
