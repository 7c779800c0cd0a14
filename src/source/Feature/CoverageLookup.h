#pragma once
// Features of a coverage by id, and coverage names made unique.
#include <string>

namespace zyl {
class coveragerec;
}
struct fpointrec;
struct farcrec;

namespace cov {

// The node, else the point, whose node record has the id (null coverage: the
// active one); null when none has.
fpointrec *GetPtFromId(int a_id, zyl::coveragerec *a_coverage = nullptr);
farcrec *GetArcFromId(int a_id, zyl::coveragerec *a_coverage = nullptr);
// The name, else the name followed by " (2)", " (3)", ..., whichever no
// coverage of the program has, compared without regard to case.
std::string MakeUniqueName(const std::string &a_name);

} // namespace cov
