#pragma once

// The contours of the active scatter set: whether they are drawn, the radius
// of their points and their vertical magnification.
struct scScatterContourSettings {
    bool showContours = false;
    int radius = 3;
    double zMagnification = 50.0;
};

// The program's one set of scatter contour settings.
scScatterContourSettings &scContourSettings();
