#include "zylng/grid/Ijk.h"

#include <sstream>

namespace zyl {

std::ostream &operator<<(std::ostream &a_stream, const Ijk &a_ijk) {
    std::ostringstream text;
    text.copyfmt(a_stream);
    text.width(0);
    text << a_ijk.i << ',' << a_ijk.j << ',' << a_ijk.k;
    return a_stream << text.str();
}

} // namespace zyl
