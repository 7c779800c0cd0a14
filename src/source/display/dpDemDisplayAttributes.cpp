#include "source/display/dpDemDisplayAttributes.h"

#include "source/display/dpDisplayAttributes.h"

zyl::displayattribute g_demnodatacellatt;
zyl::displayattribute g_demdepressioncellatt;
zyl::displayattribute g_demflatcellatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_demwatershedatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_demstreamatt = dpHiddenDisplayAttribute();
