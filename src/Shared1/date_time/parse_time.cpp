#include "Shared1/date_time/parse_time.h"

#include "Shared1/util/CustomMessageException.h"

#include <boost/algorithm/string/trim.hpp>
#include <boost/date_time/posix_time/posix_time_io.hpp>

#include <array>
#include <locale>
#include <sstream>

namespace date_time {

namespace {

using boost::posix_time::ptime;

constexpr std::array<const char *, 29> kLayouts = {"%Y-%m-%d %H:%M:%S%f",
                                                   "%Y/%m/%d %H:%M:%S%f",
                                                   "%Y%m%d %H%M%S%f",
                                                   "%m/%d/%Y %H:%M:%S%f",
                                                   "%m-%d-%Y %H:%M:%S%f",
                                                   "%d.%m.%Y %H:%M:%S%f",
                                                   "%Y-%b-%d %H:%M:%S%f",
                                                   "%Y/%b/%d %H:%M:%S%f",
                                                   "%Y%b%d %H%M%S%f",
                                                   "%b/%d/%Y %H:%M:%S%f",
                                                   "%b-%d-%Y %H:%M:%S%f",
                                                   "%d.%b.%Y %H:%M:%S%f",
                                                   "%Y-%B-%d %H:%M:%S%f",
                                                   "%Y/%B/%d %H:%M:%S%f",
                                                   "%Y%B%d %H%M%S%f",
                                                   "%B/%d/%Y %H:%M:%S%f",
                                                   "%B-%d-%Y %H:%M:%S%f",
                                                   "%d.%B.%Y %H:%M:%S%f",
                                                   "%Y-%m-%d",
                                                   "%m/%d/%Y",
                                                   "%m-%d-%Y",
                                                   "%Y-%b-%d",
                                                   "%Y%b%d",
                                                   "%b/%d/%Y",
                                                   "%b-%d-%Y",
                                                   "%Y-%B-%d",
                                                   "%Y%B%d",
                                                   "%B/%d/%Y",
                                                   "%B-%d-%Y"};

ptime ParseCompact(const std::string &text, std::size_t length, const char *layout) {
    const std::string trimmed = boost::algorithm::trim_copy(text);
    if (trimmed.size() != length)
        throw zyl::CustomMessageException("Date_time string incorrect size.");
    return ParseFormat(trimmed, layout);
}

} // namespace

ptime ParseFormat(const std::string &text, const std::string &layout) {
    std::istringstream stream(text);
    // The locale owns the facet.
    stream.imbue(
        std::locale(std::locale::classic(), new boost::posix_time::time_input_facet(layout)));
    ptime result(boost::posix_time::not_a_date_time);
    stream >> result;
    return result;
}

ptime Parse(const std::string &text) {
    for (const char *layout : kLayouts) {
        const ptime result = ParseFormat(text, layout);
        if (!result.is_not_a_date_time())
            return result;
    }
    return ptime(boost::posix_time::not_a_date_time);
}

ptime ParseFormatYYYYMMDDHHMMSS(const std::string &text) {
    return ParseCompact(text, 14, "%Y%m%d%H%M%S%f");
}

ptime ParseFormatYYYYMMDDHHMM(const std::string &text) {
    return ParseCompact(text, 12, "%Y%m%d%H%M");
}

} // namespace date_time
