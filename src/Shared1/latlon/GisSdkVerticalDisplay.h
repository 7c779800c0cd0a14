#pragma once

#include <cstdint>
#include <string>

// The raster half of the GIS engine façade keeps how elevation layers are
// shaded. Only the fields the program sets are held.
struct GM_VerticalDisplayOptions_t {
    // One of "Atlas Shader", "Color Ramp Shader", "Global Shader",
    // "HSV Shader".
    std::string mShaderName = "Atlas Shader";
    std::uint8_t mHillShading = 1;
};

// Copies of the process-wide options; any thread may read and write them.
GM_VerticalDisplayOptions_t GM_GetVerticalDisplayOptions();
void GM_SetVerticalDisplayOptions(const GM_VerticalDisplayOptions_t &a_options);
