#include "shared/contours/cnContourLabelOptions.h"

cnContourLabelOptions::cnContourLabelOptions(bool automaticLabels) {
    labelatt.on = automaticLabels;
    labelatt.type = zyl::TEXT_ATT;
    labelatt.u.text.spacing = 1;
    labelatt.u.text.fill = 0;
}
