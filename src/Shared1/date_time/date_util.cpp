#include "Shared1/date_time/date_util.h"

#include <boost/date_time/posix_time/posix_time_io.hpp>

#include <locale>
#include <sstream>

namespace zyl {

std::string FormatDateTime(const boost::posix_time::ptime &time, const std::string &format) {
    std::ostringstream stream;
    // The locale owns the facet.
    stream.imbue(
        std::locale(std::locale::classic(), new boost::posix_time::time_facet(format.c_str())));
    stream << time;
    return stream.str();
}

} // namespace zyl
