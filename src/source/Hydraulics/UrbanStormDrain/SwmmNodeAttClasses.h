#pragma once

class EDispAttSymbol;

namespace SwmmNodeAttClasses {

// The storm drain node table.
class ESwmmNodeAtt {
  public:
    // The program-wide attribute storm drain nodes are drawn with.
    static EDispAttSymbol &DisplayAtt();
};

} // namespace SwmmNodeAttClasses
