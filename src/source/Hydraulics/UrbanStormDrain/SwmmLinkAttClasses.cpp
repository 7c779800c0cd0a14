#include "source/Hydraulics/UrbanStormDrain/SwmmLinkAttClasses.h"

#include "source/display/EDispAtt.h"

namespace SwmmLinkAttClasses {

EDispAttLine &ESwmmLinkAtt::DisplayAtt() {
    static EDispAttLine attribute = [] {
        EDispAttLine made;
        made.SetAll(false, zyl::Color4{255, 102, 0, 0}, 1, 0);
        return made;
    }();
    return attribute;
}

} // namespace SwmmLinkAttClasses
