#pragma once

#include <cstdio>

// The process-wide TIN options, at their defaults until settings are read.
struct TinOptions {
    bool digitizingMode = false;
    double digitizingZ = 0;
    double defaultZ = 0;
    bool retriangulateWhenDeleting = true;
    bool adjustBoundaryToIncludeNewVertices = true;
    bool confirmZ = true;
    bool interpolateZOnInterior = true;
    bool extrapolateZOnExterior = true;
    double duplicateVertexTolerance = 1e-6;
    double maxFilterAngle = 5;
    int triangleOptimizationType = 1;
    double bias = 5;
    double minLengthRatio = 0.97;
    double maxEdgeLength = 10000;
    int breaklineInterpolationMethod = 0;
};

TinOptions &tnOptions();

// The section "TIN Options": each key missing or not a number gives its
// option the default.
void tnReadTinOptions();
// Writes the section header to the settings file and the values to the store.
void tnWriteTinOptions(std::FILE *file);
int tnGetTriangleOptimizationType();
double tnGetOptimizationBias();
