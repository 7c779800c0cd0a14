#include "source/terrain/tin/ui/tnInterpolateToTinCommand.h"

#include "shared/general/ui/gnChoiceDialogs.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnInterpolateFromTin.h"

#include <vector>

bool tnInterpolateToTinCommand() {
    TinList &list = tnTinList();
    std::vector<tinrecord *> targets;
    std::vector<CString> names;
    for (tinrecord *tin = list.head; tin; tin = tin->next)
        if (tin != list.active) {
            targets.push_back(tin);
            names.emplace_back(tin->name);
        }
    int index = 0;
    if (!gnChooseFromObjectList("Select a TIN", "Select TIN for interpolation", names, &index) ||
        index < 0 || index >= static_cast<int>(targets.size()))
        return false;
    return tnInterpolateElevationsCommand(targets[static_cast<std::size_t>(index)]);
}
