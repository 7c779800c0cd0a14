#pragma once

class EDispAttLine;

namespace SwmmLinkAttClasses {

// The storm drain link table.
class ESwmmLinkAtt {
  public:
    // The program-wide attribute storm drain links are drawn with.
    static EDispAttLine &DisplayAtt();
};

} // namespace SwmmLinkAttClasses
