#include "source/scatter/scDisplaySwitches.h"

scDisplaySwitches::scDisplaySwitches() {
    for (zyl::displayattribute *text : {&pointNumbers, &pointValues}) {
        text->on = false;
        text->type = zyl::TEXT_ATT;
    }
}

scDisplaySwitches &scGetDisplaySwitches() {
    static scDisplaySwitches switches;
    return switches;
}
