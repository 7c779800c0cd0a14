#include "Shared1/util/GuidText.h"

#include "platform/mfc/Uuid.h"

std::string gnGuidToText(const GUID &guid, int *status) {
    uuid_t bytes;
    UuidFromGuid(guid, bytes);
    char text[37];
    uuid_unparse_lower(bytes, text);
    if (status)
        *status = 0;
    return text;
}

bool gnTryGuidToText(std::string &text, const GUID &guid) {
    int status = 0;
    text = gnGuidToText(guid, &status);
    if (status != 0)
        text.clear();
    return status == 0;
}

bool gnTryGuidToString(CString &text, const GUID &guid) {
    int status = 0;
    const std::string converted = gnGuidToText(guid, &status);
    if (status != 0)
        return false;
    text = converted;
    return true;
}

CString gnGuidToString(const GUID &guid) {
    CString text;
    gnTryGuidToString(text, guid);
    return text;
}
