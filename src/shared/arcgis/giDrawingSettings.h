#pragma once

#include <cstdint>

// How the GIS module draws the vector layers it shows. Colours are Windows
// colour values (0x00BBGGRR). Not kept in the settings file: every run starts
// with these values.
struct GiDrawingSettings {
    bool pointDisplay = true;
    std::uint32_t pointColor = 0;
    double pointRadius = 3.0;
    bool lineDisplay = true;
    std::uint32_t lineColor = 0;
    int lineStyle = 0;
    int lineWidth = 2;
    bool polygonDisplay = true;
    std::uint32_t polygonColor = 0;
    int polygonStyle = 0;
    int polygonWidth = 2;
    // Blue.
    std::uint32_t selectionColor = 0x00FF0000u;
};

// The GIS module's one set of drawing settings.
GiDrawingSettings &giGetDrawingSettings();
