#include "shared/general/gnStringToGuid.h"

#include "platform/mfc/Uuid.h"

bool gnStringToGuidStd(const std::string &text, GUID &guid) {
    std::size_t start = text.find_first_not_of('{');
    if (start == std::string::npos)
        start = 0;
    const std::string digits = text.substr(start, 36);
    uuid_t bytes;
    if (digits.size() != 36 || uuid_parse(digits.c_str(), bytes) != 0)
        return false;
    guid = GuidFromUuid(bytes);
    return true;
}

bool gnStringToGuid(const char *text, GUID &guid) {
    return gnStringToGuidStd(text ? text : "", guid);
}

GUID gnGuidFromString(const char *text) {
    GUID guid{};
    gnStringToGuid(text, guid);
    return guid;
}

GUID gnGuidFromStringStd(const std::string &text) {
    GUID guid{};
    gnStringToGuidStd(text, guid);
    return guid;
}
