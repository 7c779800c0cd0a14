#include "shared/arcgis/giDrawingSettings.h"

GiDrawingSettings &giGetDrawingSettings() {
    static GiDrawingSettings settings;
    return settings;
}
