#include "source/terrain/tin/ui/tnFilterCommand.h"

#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnFilterVertices.h"
#include "source/terrain/tin/ui/tnOptionPrompts.h"

void tnFilterCommand() {
    if (tnAskFilterAngle())
        tnFilterVertices(tnGetActiveTin());
}
