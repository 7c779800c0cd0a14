#include "source/Hydraulics/UrbanStormDrain/SwmmNodeAttClasses.h"

#include "source/display/EDispAtt.h"

namespace SwmmNodeAttClasses {

EDispAttSymbol &ESwmmNodeAtt::DisplayAtt() {
    static EDispAttSymbol attribute = [] {
        EDispAttSymbol made;
        made.SetAll(false, zyl::Color4{255, 0, 0, 0}, 8, 5);
        return made;
    }();
    return attribute;
}

} // namespace SwmmNodeAttClasses
