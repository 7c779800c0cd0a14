#include "source/properties/dispRefreshAll.h"

#include "source/Main/FrameSenders.h"

void dispRefreshAll() {
    frameRequestModelCombo();
    frameRefreshUnitsLabels();
}
