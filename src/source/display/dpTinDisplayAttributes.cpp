#include "source/display/dpTinDisplayAttributes.h"

#include "source/display/dpDisplayAttributes.h"

zyl::displayattribute g_trianglesatt;
zyl::displayattribute g_boundariesatt;
zyl::displayattribute g_flattrianglesatt;
zyl::displayattribute g_ridgeedgesatt;
zyl::displayattribute g_flatridgeedgesatt;
zyl::displayattribute g_channeledgesatt;
zyl::displayattribute g_flatchanneledgesatt;
zyl::displayattribute g_splitflowatt;
zyl::displayattribute g_pitsatt;
zyl::displayattribute g_unlockverticesatt;
zyl::displayattribute g_lockverticesatt;
zyl::displayattribute g_tinvertexnumberdisplayatt;
zyl::displayattribute g_tintrianglenumberdisplayatt;
zyl::displayattribute g_terminiatt;
zyl::displayattribute g_channelnetworkatt;
zyl::displayattribute g_allverticesatt;
zyl::displayattribute g_vertexnameatt;
zyl::displayattribute g_flowpathatt;
zyl::displayattribute g_drainageunitsatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_flowdistanceatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_circumcirclesatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_elevationsatt = [] {
    zyl::displayattribute attribute = dpHiddenDisplayAttribute();
    attribute.type = zyl::TEXT_ATT;
    return attribute;
}();
zyl::displayattribute g_tinvectorsatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_tintexturemap = dpHiddenDisplayAttribute();
zyl::displayattribute g_termininameatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_filldrainageunitsatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_pipeatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_downoveratt = dpHiddenDisplayAttribute();
zyl::displayattribute g_downchannelatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_upoveratt = dpHiddenDisplayAttribute();
zyl::displayattribute g_upchannelatt = dpHiddenDisplayAttribute();
int g_numflowtris = 0;
bool g_displaytinbasinpatterns = false;

// Before the first framing of the view.
double dpElevationTolerance = 0.001;
