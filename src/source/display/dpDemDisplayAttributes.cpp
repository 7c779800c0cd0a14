#include "source/display/dpDemDisplayAttributes.h"

#include "source/display/dpDisplayAttributes.h"

zyl::displayattribute g_demnodatacellatt;
zyl::displayattribute g_demdepressioncellatt;
zyl::displayattribute g_demflatcellatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_demwatershedatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_demstreamatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_dempointatt = dpHiddenDisplayAttribute();

bool g_displaydemrainfallgrids = true;
bool g_displaydemlandusegrids = true;
bool g_displaydemsoiltypegrids = true;
bool g_displaydembasinpatterns = false;

zyl::displayattribute g_demflowdirectionatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_demflowaccumulationatt = dpHiddenDisplayAttribute();
double g_demminaccumdisplay = 0.0;
bool g_demcolorfillbasinsatt = false;
bool g_demfillbasinboundaryonlyatt = false;

std::array<zyl::displayattribute, 5> g_accumatt;
std::array<double, 5> g_accumintervals{};
int g_accumintervalcount = 0;
