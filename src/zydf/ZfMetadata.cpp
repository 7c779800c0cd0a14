#include "zydf/ZfMetadata.h"

#include "Shared1/util/StringPrintf.h"
#include "zydf/ZfErrors.h"
#include "zydf/ZfJulian.h"
#include "zydf/ZfProperties.h"
#include "zydf/ZfStorage.h"
#include "zydf/ZftHandle.h"

#include <cstring>
#include <vector>

namespace {

// All texts of a rank-1 text dataset; none when it is missing or of another
// kind.
std::vector<std::string> zfMetadataTexts(hid_t group, const char *name) {
    ZftSilence silence;
    int count = 0, width = 0;
    if (zfGetPropertyStringSize(group, name, &count, &width) < 0 || count < 1 || width < 1)
        return {};
    std::vector<char> buffer(static_cast<size_t>(count) * static_cast<size_t>(width), '\0');
    if (zfReadPropertyString(group, name, count, width, buffer.data()) < 0)
        return {};
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        const char *slot = buffer.data() + static_cast<size_t>(i) * static_cast<size_t>(width);
        texts.emplace_back(slot, strnlen(slot, static_cast<size_t>(width)));
    }
    return texts;
}

std::string zfMetadataElement(hid_t group, const char *name, const char *tag) {
    const std::vector<std::string> texts = zfMetadataTexts(group, name);
    return std::string("<") + tag + ">" + (texts.empty() ? "" : texts.front()) + "</" + tag + ">";
}

std::string zfMetadataElements(hid_t group, const char *name, const char *tag) {
    std::string text;
    for (const std::string &each : zfMetadataTexts(group, name))
        text += std::string("<") + tag + ">" + each + "</" + tag + ">";
    return text;
}

bool zfMetadataDouble(hid_t group, const char *name, double &value) {
    ZftSilence silence;
    return zftReadDoubleArrayDataset(group, name, 1, &value) >= 0;
}

ZftHandle zfOpenMetadataPart(hid_t metadata, const char *name) {
    ZftSilence silence;
    return ZftGroup(H5Gopen2(metadata, name, H5P_DEFAULT));
}

} // namespace

int zftReadProfileXml(zf_hid_t metadata, std::string &text) {
    ZftHandle profile = zfOpenMetadataPart(metadata, "Profile");
    if (!profile.Valid())
        return static_cast<int>(profile.Get());
    const char *const fields[][2] = {{"Address", "address"},
                                     {"Address Type", "addresstype"},
                                     {"Contact Person", "contactperson"},
                                     {"Contact Position", "contactposition"},
                                     {"Email", "email"},
                                     {"Fax", "fax"},
                                     {"Organization", "organization"},
                                     {"Phone", "phone"}};
    text = "<profile>";
    for (const auto &field : fields)
        text += zfMetadataElement(profile.Get(), field[0], field[1]);
    text += "</profile>";
    return 1;
}

int zftReadSourceXml(zf_hid_t metadata, std::string &text) {
    ZftHandle source = zfOpenMetadataPart(metadata, "Source");
    if (!source.Valid())
        return static_cast<int>(source.Get());
    text = "<source>" + zfMetadataElements(source.Get(), "ZYL Generated", "zylgenerated") +
           zfMetadataElement(source.Get(), "User Defined", "userdefined") + "</source>";
    return 1;
}

// A bound that is missing shows an empty element.
int zftReadSpatialXml(zf_hid_t metadata, std::string &text) {
    ZftHandle spatial = zfOpenMetadataPart(metadata, "Spatial");
    if (!spatial.Valid())
        return static_cast<int>(spatial.Get());
    const char *const bounds[][2] = {{"Bottom Bound", "bottombound"},
                                     {"Left Bound", "leftbound"},
                                     {"Right Bound", "rightbound"},
                                     {"Top Bound", "topbound"}};
    text = "<spatial>";
    for (const auto &bound : bounds) {
        double value = 0;
        char shown[64] = "";
        if (zfMetadataDouble(spatial.Get(), bound[0], value))
            BufferPrintf(shown, sizeof shown, "%.6lf", PrintfArg(value));
        text += std::string("<") + bound[1] + ">" + shown + "</" + bound[1] + ">";
    }
    text += "</spatial>";
    return 1;
}

int zfReadMetadataXml(zf_hid_t location, std::string &text) {
    ZftHandle metadata = ZftGroup(H5Gopen2(location, "Metadata", H5P_DEFAULT));
    if (!metadata.Valid())
        return static_cast<int>(metadata.Get());
    const hid_t group = metadata.Get();
    text = "<metadata>";
    text += zfMetadataElement(group, "Title", "title");
    text += zfMetadataElement(group, "Abstract", "abstract");
    text += zfMetadataElement(group, "Purpose", "purpose");
    double julian = 0;
    if (!zfMetadataDouble(group, "Start Date", julian))
        julian = 0;
    bool ad = true;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    zfJulianToCalendar(&ad, &year, &month, &day, &hour, &minute, &second, julian);
    char date[64];
    BufferPrintf(date, sizeof date, "%2d/%2d/%4d", PrintfArg(month), PrintfArg(day),
                 PrintfArg(year));
    text += std::string("<startdate>") + date + "</startdate>";
    text += zfMetadataElements(group, "Generic Topics", "generictopic");
    text += zfMetadataElements(group, "Generic Comments", "genericcomment");
    std::string part;
    if (zftReadProfileXml(group, part) >= 0)
        text += part;
    if (zftReadSourceXml(group, part) >= 0)
        text += part;
    if (zftReadSpatialXml(group, part) >= 0)
        text += part;
    text += "</metadata>";
    return 1;
}
