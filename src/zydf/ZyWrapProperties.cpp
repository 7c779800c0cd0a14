#include "zydf/ZyWrapProperties.h"

#include "Shared1/util/GuidText.h"
#include "Shared1/util/ZYexception.h"
#include "shared/general/gnStringToGuid.h"
#include "zydf/ZfErrors.h"
#include "zydf/ZfJulian.h"
#include "zydf/ZfProperties.h"
#include "zydf/ZftHandle.h"
#include "zydf/ZyWrapErrors.h"

#include <algorithm>
#include <cstring>

int zwWritePropertyString(zf_hid_t group, const CString &name, const CString &value) {
    return zwWritePropertyString(group, std::string(name.GetString()),
                                 std::string(value.GetString()));
}

int zwWritePropertyString(zf_hid_t group, const std::string &name, const std::string &value) {
    return zwCheckResult(zfWritePropertyString(group, name.c_str(), 1,
                                               static_cast<int>(value.size()), value.c_str()),
                         group);
}

int zwWriteGuid(zf_hid_t group, const GUID &guid) {
    CString text;
    if (!gnTryGuidToString(text, guid))
        text = "";
    return zwWritePropertyString(group, CString("GUID"), text);
}

int zwWritePropertyInt(zf_hid_t group, const char *name, int count, const int *values,
                       int compression) {
    return zwCheckResult(zfWritePropertyInt(group, name, count, values, compression), group);
}

int zwWritePropertyDouble(zf_hid_t group, const char *name, int count, const double *values,
                          int compression) {
    return zwCheckResult(zfWritePropertyDouble(group, name, count, values, compression), group);
}

int zwWritePropertyDateVector(zf_hid_t group, const char *name,
                              const std::vector<COleDateTime> &dates, int compression) {
    std::vector<double> julian;
    julian.reserve(dates.size());
    for (const COleDateTime &date : dates) {
        double value = 0;
        zfCalendarToJulian(true, date.GetYear(), date.GetMonth(), date.GetDay(), date.GetHour(),
                           date.GetMinute(), date.GetSecond(), &value);
        julian.push_back(value);
    }
    zwWritePropertyDouble(group, name, static_cast<int>(julian.size()), julian.data(), compression);
    return 1;
}

int zwWritePropertyStrings(zf_hid_t group, const char *name,
                           const std::vector<std::string> &texts) {
    if (texts.empty())
        return 0;
    size_t width = 1;
    for (const std::string &text : texts)
        width = std::max(width, text.size() + 1);
    std::vector<char> slots(width * texts.size(), ' ');
    for (size_t i = 0; i < texts.size(); ++i)
        std::memcpy(slots.data() + i * width, texts[i].c_str(), texts[i].size() + 1);
    try {
        zwCheckResult(zfWritePropertyString(group, name, static_cast<int>(texts.size()),
                                            static_cast<int>(width) - 1, slots.data()),
                      group);
    } catch (const zyl::ZYFileError &) {
        return 0;
    }
    return 1;
}

int zwWritePropertyStrings(zf_hid_t group, const char *name, const std::vector<CString> &texts) {
    std::vector<std::string> plain;
    for (const CString &text : texts)
        plain.emplace_back(text.GetString());
    return zwWritePropertyStrings(group, name, plain);
}

int zwWritePropertyStrings(zf_hid_t group, const std::string &name,
                           const std::vector<std::string> &texts) {
    return zwWritePropertyStrings(group, name.c_str(), texts);
}

int zwWritePropertyGuidVector(zf_hid_t group, const char *name, const std::vector<GUID> &guids) {
    std::vector<CString> texts;
    for (const GUID &guid : guids)
        texts.push_back(gnGuidToString(guid));
    return zwWritePropertyStrings(group, name, texts);
}

int zwPropertyExists(zf_hid_t group, const char *name, bool *exists) {
    return zwCheckResult(zfPropertyExists(group, name, exists), group);
}

int zwPropertyExists(zf_hid_t group, const std::string &name, bool *exists) {
    return zwPropertyExists(group, name.c_str(), exists);
}

int zwPropertyExists(zf_hid_t group, const char *name, unsigned char *exists) {
    bool found = false;
    const int status = zwPropertyExists(group, name, &found);
    *exists = found ? 1 : 0;
    return status;
}

int zwGetPropertyCount(zf_hid_t group, const char *name, int *count) {
    return zwCheckResult(zfGetPropertyCount(group, name, count), group);
}

int zwReadPropertyInt(zf_hid_t group, const char *name, int count, int *values) {
    return zwCheckResult(zfReadPropertyInt(group, name, count, values), group);
}

int zwReadPropertyInt(zf_hid_t group, const std::string &name, int count, int *values) {
    return zwReadPropertyInt(group, name.c_str(), count, values);
}

int zwReadPropertyInt(zf_hid_t group, const char *name, int count, int &value) {
    int read = -9999999;
    const int status = count == 1 ? zfReadPropertyInt(group, name, 1, &read) : ZF_ERR_SIZE;
    value = read;
    return zwCheckResult(status, group);
}

int zwReadPropertyDouble(zf_hid_t group, const char *name, int count, double *values) {
    return zwCheckResult(zfReadPropertyDouble(group, name, count, values), group);
}

int zwReadPropertyDouble(zf_hid_t group, const std::string &name, int count, double *values) {
    return zwReadPropertyDouble(group, name.c_str(), count, values);
}

int zwGetPropertyStringSize(zf_hid_t group, const char *name, int *count, int *width) {
    return zwCheckResult(zfGetPropertyStringSize(group, name, count, width), group);
}

int zwReadPropertyStringRaw(zf_hid_t group, const char *name, int count, int width, char *buffer) {
    return zwCheckResult(zfReadPropertyString(group, name, count, width, buffer), group);
}

int zwReadPropertyString(zf_hid_t group, const std::string &name, std::string &value) {
    int count = 0, width = 0;
    if (zfGetPropertyStringSize(group, name.c_str(), &count, &width) < 0 || count != 1)
        zwiThrowFileError(group);
    if (width <= 0)
        return -1;
    std::vector<char> buffer(static_cast<size_t>(width) + 1, '\0');
    const int status =
        zwCheckResult(zfReadPropertyString(group, name.c_str(), 1, width, buffer.data()), group);
    value = buffer.data();
    return status;
}

int zwReadPropertyString(zf_hid_t group, const char *name, CString &value) {
    std::string text;
    const int status = zwReadPropertyString(group, std::string(name), text);
    if (status >= 0)
        value = text;
    return status;
}

int zwReadGuidString(zf_hid_t group, CString &text) {
    try {
        return zwReadPropertyString(group, "GUID", text);
    } catch (const zyl::ZYFileError &) {
        return zwReadPropertyString(group, "Guid", text);
    }
}

int zwReadGuid(zf_hid_t group, GUID &guid) {
    CString text;
    const int status = zwReadGuidString(group, text);
    if (status < 0)
        return -1;
    guid = gnGuidFromString(text.GetString());
    return status;
}

namespace {

template <typename T, typename Reader>
int zwiReadNumberVector(zf_hid_t group, const char *name, std::vector<T> &values, Reader reader) {
    int count = 0;
    zwCheckResult(zfGetPropertyCount(group, name, &count), group);
    values.assign(static_cast<size_t>(std::max(count, 0)), T{});
    zwCheckResult(reader(group, name, count, values.data()), group);
    return 1;
}

} // namespace

int zwReadPropertyIntVector(zf_hid_t group, const char *name, std::vector<int> &values) {
    return zwiReadNumberVector(group, name, values, zfReadPropertyInt);
}

int zwReadPropertyIntVector(zf_hid_t group, const std::string &name, std::vector<int> &values) {
    return zwReadPropertyIntVector(group, name.c_str(), values);
}

int zwReadPropertyFloatVector(zf_hid_t group, const char *name, std::vector<float> &values) {
    return zwiReadNumberVector(group, name, values, zfReadPropertyFloat);
}

int zwReadPropertyDoubleVector(zf_hid_t group, const char *name, std::vector<double> &values) {
    return zwiReadNumberVector(group, name, values, zfReadPropertyDouble);
}

int zwReadPropertyDoubleVector(zf_hid_t group, const std::string &name,
                               std::vector<double> &values) {
    return zwReadPropertyDoubleVector(group, name.c_str(), values);
}

int zwReadPropertyDateVector(zf_hid_t group, const char *name, std::vector<COleDateTime> &dates) {
    std::vector<double> julian;
    zwReadPropertyDoubleVector(group, name, julian);
    dates.reserve(dates.size() + julian.size());
    for (double value : julian) {
        bool ad = true;
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        zfJulianToCalendar(&ad, &year, &month, &day, &hour, &minute, &second, value);
        COleDateTime date(year, month, day, hour, minute, second);
        if (!ad)
            date.m_status = COleDateTime::invalid;
        dates.push_back(date);
    }
    return 1;
}

namespace {

int zwiReadVariableStrings(hid_t dataset, hid_t type, std::vector<std::string> &texts) {
    ZftHandle space = ZftSpace(H5Dget_space(dataset));
    hsize_t extents[H5S_MAX_RANK] = {};
    if (!space.Valid() || H5Sget_simple_extent_ndims(space.Get()) < 1 ||
        H5Sget_simple_extent_dims(space.Get(), extents, nullptr) < 0 || extents[0] == 0)
        return -1;
    std::vector<char *> pointers(static_cast<size_t>(extents[0]), nullptr);
    ZftHandle transfer = ZftPlist(H5Pcreate(H5P_DATASET_XFER));
    if (!transfer.Valid() ||
        H5Pset_vlen_mem_manager(transfer.Get(), nullptr, nullptr, nullptr, nullptr) < 0)
        return -1;
    if (H5Dread(dataset, type, H5S_ALL, H5S_ALL, transfer.Get(), pointers.data()) < 0)
        return -1;
    for (const char *text : pointers)
        texts.emplace_back(text ? text : "");
    H5Dvlen_reclaim(type, space.Get(), transfer.Get(), pointers.data());
    return 0;
}

} // namespace

int zwReadPropertyStrings(zf_hid_t group, const char *name, std::vector<std::string> &texts) {
    texts.clear();
    ZftHandle dataset = ZftDataset(H5Dopen2(group, name, H5P_DEFAULT));
    if (!dataset.Valid())
        return static_cast<int>(dataset.Get());
    ZftHandle type = ZftType(H5Dget_type(dataset.Get()));
    const htri_t variable = type.Valid() ? H5Tis_variable_str(type.Get()) : -1;
    if (variable < 0)
        return variable;
    if (variable > 0)
        return zwiReadVariableStrings(dataset.Get(), type.Get(), texts);
    dataset.Close();
    int count = 0, width = 0;
    zwCheckResult(zfGetPropertyStringSize(group, name, &count, &width), group);
    if (count <= 0 || width <= 0)
        return -1;
    std::vector<char> buffer(static_cast<size_t>(count) * static_cast<size_t>(width), '\0');
    const int status = zfReadPropertyString(group, name, count, width, buffer.data());
    if (status < 0)
        return status;
    for (int i = 0; i < count; ++i) {
        const char *slot = buffer.data() + static_cast<size_t>(i) * static_cast<size_t>(width);
        texts.emplace_back(slot, strnlen(slot, static_cast<size_t>(width)));
    }
    return status;
}

int zwReadPropertyStrings(zf_hid_t group, const std::string &name,
                          std::vector<std::string> &texts) {
    return zwReadPropertyStrings(group, name.c_str(), texts);
}

int zwReadPropertyStrings(zf_hid_t group, const char *name, std::vector<CString> &texts) {
    std::vector<std::string> plain;
    const int status = zwReadPropertyStrings(group, name, plain);
    texts.assign(plain.begin(), plain.end());
    return status;
}

int zwReadPropertyGuidVector(zf_hid_t group, const char *name, std::vector<GUID> &guids) {
    guids.clear();
    std::vector<CString> texts;
    const int status = zwReadPropertyStrings(group, name, texts);
    if (status < 0)
        return -1;
    for (const CString &text : texts)
        guids.push_back(gnGuidFromString(text.GetString()));
    return status;
}
