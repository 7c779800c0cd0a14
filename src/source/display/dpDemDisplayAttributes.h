#pragma once

#include "Shared1/graphics/displayattribute.h"

// The display attributes of the DEM's NODATA and depression cells; the
// display options and the settings file set them.
extern zyl::displayattribute g_demnodatacellatt;
extern zyl::displayattribute g_demdepressioncellatt;
