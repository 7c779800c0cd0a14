#pragma once

#include "platform/mfc/WinTypes.h"

#include <uuid/uuid.h>

// The system's UUID services on libuuid.

// Makes a new GUID (random, version 4, where the system has a good random
// source); 0 on success, as the Windows call reports it.
int UuidCreate(GUID *guid);

// A GUID and libuuid's 16 bytes (the fields most significant byte first,
// then Data4) for the same UUID.
void UuidFromGuid(const GUID &guid, uuid_t bytes);
GUID GuidFromUuid(const uuid_t bytes);
