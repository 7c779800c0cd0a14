#include "source/Main/AboutBox.h"

#include "Shared1/util/ProductVersion.h"
#include "shared/general/gen_messages.h"

#include <gdal.h>
#include <proj.h>

std::string frameAboutText(bool systemGraphics) {
    const char *lineEnd = "\r\n";
    std::string text = "YVD 10.1";
    text += lineEnd + std::string("Version: ") + zyl::ProductVersion().GetString(true);
    text += lineEnd + std::string("Build Date: ") + zyl::GetBuildDateString() + lineEnd;
    text += lineEnd + std::string("Yvade") + lineEnd;
    text += lineEnd +
            std::string(systemGraphics ? "Using system graphics library."
                                       : "Using software graphics library.") +
            lineEnd;
    text += lineEnd + std::string("GDAL version: ") + GDALVersionInfo("RELEASE_NAME");
    text += lineEnd + std::string("PROJ version: ") + proj_info().version;
    return text;
}

void frameShowAbout(bool systemGraphics) {
    gnShowText(frameAboutText(systemGraphics).c_str(), "About YVD", "");
}
