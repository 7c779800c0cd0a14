#include "source/display/ui/seAskSelectThinTriangles.h"

#include "Shared1/feedback/BusySignal.h"
#include "shared/general/ui/gnChoiceDialogs.h"
#include "source/display/seSelectionLists.h"
#include "source/display/seTriangleSelection.h"
#include "source/terrain/tin/tinrecord.h"

void seAskSelectThinTriangles() {
    tinrecord *tin = tnGetActiveTin();
    if (!tin || !tin->triangles.head) {
        seBeepOnMiss();
        return;
    }
    int choice = 0;
    if (!gnAskRadioChoice("", kSeThinBoundaryOnlyText, kSeThinEverywhereText, &choice, nullptr, 0))
        return;
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    if (choice == 0)
        seSelectThinBoundaryTriangles(*tin);
    else
        seSelectThinTriangles(*tin);
}
