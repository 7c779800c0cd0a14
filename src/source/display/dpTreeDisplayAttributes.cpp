#include "source/display/dpTreeDisplayAttributes.h"

#include "source/display/dpDisplayAttributes.h"

zyl::displayattribute g_outlettreeatt = dpShownReservedAttribute(zyl::SYMBOL_ATT, 3, 0, 8);
zyl::displayattribute g_sinktreeatt = dpShownReservedAttribute(zyl::SYMBOL_ATT, 15, 6, 8);
zyl::displayattribute g_sourcetreeatt = dpShownReservedAttribute(zyl::SYMBOL_ATT, 1, 5, 8);
zyl::displayattribute g_reservoirtreeatt = dpShownReservedAttribute(zyl::SYMBOL_ATT, 12, 3, 8);
zyl::displayattribute g_basintreeatt = dpShownReservedAttribute(zyl::SYMBOL_ATT, 5, 1, 8);
zyl::displayattribute g_diversiontreeatt = dpShownReservedAttribute(zyl::SYMBOL_ATT, 6, 2, 8);
zyl::displayattribute g_displayoutletconnections =
    dpShownReservedAttribute(zyl::LINE_ATT, 12, 0, 2);
zyl::displayattribute g_displaybasinconnections = dpShownReservedAttribute(zyl::LINE_ATT, 1, 0, 2);
zyl::displayattribute g_displaydivertconnections =
    dpShownReservedAttribute(zyl::LINE_ATT, 11, 0, 1);
zyl::displayattribute g_hectreenamesatt = dpShownReservedAttribute(zyl::TEXT_ATT, 1, 0, 0);
zyl::displayattribute g_basincentroidatt = dpShownReservedAttribute(zyl::SYMBOL_ATT, 1, 0, 8);
int g_displayhydroicons = 0;
bool g_autoscaletreeicons = true;
int g_diversionarrowsize = 15;
int g_squarehydroicons = 0;
int g_hydrolegend = 1;
int g_hydrolabels = 0;
std::array<int, 9> g_displayratios{};
