#include "source/scatter/scContourSettings.h"

scScatterContourSettings &scContourSettings() {
    static scScatterContourSettings settings;
    return settings;
}
