#include "platform/mfc/Uuid.h"

#include <cstring>

void UuidFromGuid(const GUID &guid, uuid_t bytes) {
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(guid.Data1 >> (24 - 8 * i));
    bytes[4] = static_cast<unsigned char>(guid.Data2 >> 8);
    bytes[5] = static_cast<unsigned char>(guid.Data2);
    bytes[6] = static_cast<unsigned char>(guid.Data3 >> 8);
    bytes[7] = static_cast<unsigned char>(guid.Data3);
    std::memcpy(bytes + 8, guid.Data4, 8);
}

GUID GuidFromUuid(const uuid_t bytes) {
    GUID guid{};
    for (int i = 0; i < 4; ++i)
        guid.Data1 = (guid.Data1 << 8) | bytes[i];
    guid.Data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    guid.Data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    std::memcpy(guid.Data4, bytes + 8, 8);
    return guid;
}

int UuidCreate(GUID *guid) {
    uuid_t bytes;
    uuid_generate(bytes);
    *guid = GuidFromUuid(bytes);
    return 0;
}
