#include "source/display/dpBasinLabelAttributes.h"

#include "source/display/dpDisplayAttributes.h"

zyl::displayattribute g_basinidsatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_basinnameatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_cnatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_averageprecipatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_showunitsatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_basinareasatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_basinslopesatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_overlanddistancesatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_basinaspectatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_basinlengthsatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_basinperimtersatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_basinshapesatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_basinsinuosityatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_basinelevationatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_maxflowdistanceatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_maxflowslopeatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_maxstreamlengthatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_maxstreamslopeatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_centroidtomfdistanceatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_centroidmfdstreamdistanceatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_centroidslopemfdsdatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_streamlengthsatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_streamslopesatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_colorfillbasinatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_basinattributeatt = [] {
    zyl::displayattribute attribute;
    attribute.type = zyl::TEXT_ATT;
    return attribute;
}();
bool g_showbasinrunoffcoefficients = false;
bool g_displayflowpatterns = false;
