#include "source/display/seGageSelection.h"

#include "shared/datasets/Gages.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/tin/DisplayUnits.h"

void seUnselectGages() {
    for (gagerec &gage : gaGages().gages)
        if (gage.selected) {
            gage.selected = false;
            dpSetRedrawNeeded();
        }
}

gagerec *seGetSelectedGage(int &count) {
    count = 0;
    gagerec *last = nullptr;
    for (gagerec &gage : gaGages().gages)
        if (gage.selected) {
            ++count;
            last = &gage;
        }
    return last;
}

void seToggleGage(gagerec *gage, bool allowUnselect) {
    if (gage->selected && !allowUnselect)
        return;
    gage->selected = !gage->selected;
    SetProjectModifiedFlag(1, true);
}

void seSelectAllGages() {
    for (gagerec &gage : gaGages().gages)
        gage.selected = true;
    dpSetRedrawNeeded();
}
