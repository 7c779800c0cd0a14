#include "source/scatter/scDisplaySwitches.h"

scDisplaySwitches &scGetDisplaySwitches() {
    static scDisplaySwitches switches;
    return switches;
}
