#pragma once

#include "zydf/ZfHid.h"

#include <string>

// The "Metadata" group below location as one tagged text ("<metadata>...");
// the open failure, or a positive result.
int zfReadMetadataXml(zf_hid_t location, std::string &text);
// The sub-texts of the "Profile", "Source" and "Spatial" groups; the open
// failure (and no text) when the group is missing.
int zftReadProfileXml(zf_hid_t metadata, std::string &text);
int zftReadSourceXml(zf_hid_t metadata, std::string &text);
int zftReadSpatialXml(zf_hid_t metadata, std::string &text);
