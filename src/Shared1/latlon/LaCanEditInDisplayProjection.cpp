#include "Shared1/latlon/LaCanEditInDisplayProjection.h"

#include "Shared1/latlon/LaICoordSys.h"
#include "Shared1/latlon/LaLatlon.h"
#include "shared/general/gen_messages.h"

namespace zyl {

bool LaCanEditInDisplayProjection(const std::shared_ptr<LaICoordSys> &a_system, bool a_ask) {
    if (!a_system || a_system->IsSameAsCurrent())
        return true;
    if (!a_ask)
        return false;
    if (LaLatlon::CurrentCoordSys().IsGlobalProjection() &&
        !a_system->CoordSys()->IsGlobalProjection()) {
        gnShowMessage(gnMessageError,
                      "This edit cannot be performed because the display projection is global "
                      "and the projection of the object being edited is not. You must first "
                      "convert the object's projection to a global projection in order to edit.",
                      false);
        return false;
    }
    const auto &askYesNo = gnGetMessageHooks().askYesNo;
    if (askYesNo && askYesNo("Editing requires the display projection to match the edited "
                             "object's projection. Change the display projection to match now?",
                             true))
        ::LaGetLatlon().SetCurrentCoordSys(*a_system->CoordSys());
    return false;
}

} // namespace zyl
