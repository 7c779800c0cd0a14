#include "source/display/dpDemDisplayAttributes.h"

zyl::displayattribute g_demnodatacellatt;
zyl::displayattribute g_demdepressioncellatt;
