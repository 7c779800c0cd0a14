#include "source/Main/AboutBox.h"

#include "Shared1/util/ProductVersion.h"
#include "shared/general/gen_messages.h"

#include <gdal.h>
#include <proj.h>

#include <vector>

std::string frameAboutText(bool systemGraphics) {
    const std::vector<std::string> lines = {
        "YVD 10.1",
        "Version: " + zyl::ProductVersion().GetString(true),
        "Build Date: " + zyl::GetBuildDateString(),
        "",
        "Yvade",
        "",
        systemGraphics ? "Using system graphics library." : "Using software graphics library.",
        "",
        std::string("GDAL version: ") + GDALVersionInfo("RELEASE_NAME"),
        std::string("PROJ version: ") + proj_info().version};
    std::string text;
    for (const std::string &line : lines)
        text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

void frameShowAbout(bool systemGraphics) {
    gnShowText(frameAboutText(systemGraphics).c_str(), "About YVD", "");
}
