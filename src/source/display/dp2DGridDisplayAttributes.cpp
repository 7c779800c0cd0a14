#include "source/display/dp2DGridDisplayAttributes.h"

#include "source/display/dpDisplayAttributes.h"

zyl::displayattribute g_2Dgridcellatt;
zyl::displayattribute g_2Dgridboundaryatt;
zyl::displayattribute g_2Dgridnodeatt = dpHiddenGridAttribute(zyl::POINT_ATT, 1, 0, 3);
zyl::displayattribute g_2Dgridinactivecellatt = dpHiddenGridAttribute(zyl::LINE_ATT, 6, 1, 1);
zyl::displayattribute g_2Dgridembankmentedgesatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2Dgridnodalelevationsatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2Dgridscalarsatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2Dgridwetlandcellsatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2DgridDepressionMaskCellsAtt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2Dgridlakecellsattminarea = dpHiddenDisplayAttribute();
zyl::displayattribute g_2Dgridlakecellsattinitarea = dpHiddenDisplayAttribute();
zyl::displayattribute g_2Dgridlakecellsattmaxarea = dpHiddenDisplayAttribute();
zyl::displayattribute g_2Dgridflowvectorsatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2Dgriddigitaldamsatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2Dgridstreamboundaryatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_2Dgridorientationindicesatt =
    dpHiddenGridAttribute(zyl::TEXT_ATT, 15, 0, 0);

int g_2Dgridblockstyle = 0;

double g_2Dgridplotzscale = 1.0;
