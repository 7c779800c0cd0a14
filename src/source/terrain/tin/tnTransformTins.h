#pragma once

// The transformation of TIN vertices that the Transform TIN dialog sets up.
enum tnTransformKind {
    tnTransformScale = 0,
    tnTransformTranslate,
    tnTransformDepths,
    tnTransformRotate
};
enum tnRotationPointKind { tnRotateAboutVertex = 0, tnRotateAboutPoint, tnRotateAboutGivenPoint };

// The values shown again each time the dialog opens; the angle in degrees,
// counter-clockwise.
struct TinTransformValues {
    int kind = tnTransformScale;
    double scaleX = 1, scaleY = 1, scaleZ = 1;
    double offsetX = 0, offsetY = 0, offsetZ = 0;
    double waterSurface = 0;
    double angle = 0;
    int rotationPoint = tnRotateAboutVertex;
    double pointX = 0, pointY = 0;
};

TinTransformValues &tnTransformValues();

// The scale refused when both plan factors are 0, after an error message.
bool tnTransformValuesAcceptable();
// Applies the values to every vertex of the TINs whose transform mark is set, the angle in
// radians; then turns every triangle of every TIN clockwise again, except
// after depths and elevations.
void tnTransformTins(double angleRadians);
