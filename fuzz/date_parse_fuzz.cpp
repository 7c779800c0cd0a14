// A date-time text read by every layout of the date parser and by the two
// compact forms; what is read is written back in the program's layouts.
#include "FuzzTarget.h"

#include "Shared1/date_time/date_util.h"
#include "Shared1/date_time/parse_time.h"
#include "Shared1/util/CustomMessageException.h"

namespace {

void Write(const boost::posix_time::ptime &a_time) {
    zyl::FormatDateTime(a_time, zyl::KmlTimeStampFormat);
    zyl::FormatDateTime(a_time, "%Y-%m-%d %H:%M:%S%F");
    zyl::FormatDateTime(a_time, "%d %B %Y %A %j");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string text(yvd_fuzz::Text(data, size));
    Write(date_time::Parse(text));
    try {
        Write(date_time::ParseFormatYYYYMMDDHHMMSS(text));
    } catch (const zyl::CustomMessageException &) {
    }
    try {
        Write(date_time::ParseFormatYYYYMMDDHHMM(text));
    } catch (const zyl::CustomMessageException &) {
    }
    // A layout and a text on the first line and the rest, as a caller
    // with a layout of its own reads them.
    const size_t lineEnd = text.find('\n');
    if (lineEnd != std::string::npos && lineEnd <= 64)
        Write(date_time::ParseFormat(text.substr(lineEnd + 1), text.substr(0, lineEnd)));
    return 0;
}
