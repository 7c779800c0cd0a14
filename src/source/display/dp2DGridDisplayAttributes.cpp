#include "source/display/dp2DGridDisplayAttributes.h"

#include "source/display/dpDisplayAttributes.h"

zyl::displayattribute g_2Dgridnodeatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2Dgridcellatt;
zyl::displayattribute g_2Dgridboundaryatt;
zyl::displayattribute g_2Dgridinactivecellatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2Dgridnodalelevationsatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2Dgridorientationindicesatt = dpHiddenDisplayAttribute();
