#include "source/terrain/tin/ui/tnOptionPrompts.h"

#include "shared/general/ui/gnValuePrompts.h"
#include "source/terrain/tin/tnOptions.h"

namespace {

constexpr int kTinPromptDecimals = 6;

} // namespace

bool tnAskFilterAngle() {
    return gnGetDoubleFromUser(&tnOptions().maxFilterAngle, kTinPromptDecimals, 0, 360,
                               "Enter the filter angle", "Maximum filter angle");
}

bool tnAskDuplicateTolerance() {
    return gnGetDoubleFromUser(&tnOptions().duplicateVertexTolerance, kTinPromptDecimals, 0, 1000,
                               "Enter the tolerance", "Duplicate Vertex Tolerance");
}
