#include "source/display/dp2DGridDisplayAttributes.h"

#include "source/display/dpDisplayAttributes.h"

zyl::displayattribute g_2dgridcellatt;
zyl::displayattribute g_2dgridboundaryatt;
zyl::displayattribute g_2dgridnodeatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2dgridinactiveatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2dgridembankmentatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2dgridelevationatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2dgridscalaratt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2dgridwetlandatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2dgriddepressionatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2dgridlakeminatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2dgridlakeinitatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2dgridlakemaxatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2dgridflowvectoratt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2dgriddigitaldamatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2dgridstreamboundaryatt = dpHiddenDisplayAttribute();

int g_2Dgridblockstyle = 0;
