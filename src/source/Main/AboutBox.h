#pragma once

#include <string>

// The text of Help > About: product, version, build date, the graphics
// library in use and the releases of the GIS libraries the program uses,
// lines separated by "\r\n".
std::string frameAboutText(bool systemGraphics);

// Help > About: shows the text in the text dialog titled "About YVD".
void frameShowAbout(bool systemGraphics);
