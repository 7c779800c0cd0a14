#pragma once

#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"
#include "zydf/ZfHid.h"

#include <string>
#include <vector>

// Typed properties of a model data file group through the wrapper. A
// negative library status throws zyl::ZYFileError unless a call says
// otherwise. Strings are fixed-width; lists are read in the fixed-width or
// the variable-length form. Dates are stored as Julian days.

int zwWritePropertyString(zf_hid_t group, const CString &name, const CString &value);
int zwWritePropertyString(zf_hid_t group, const std::string &name, const std::string &value);
// The GUID's text as the string property "GUID".
int zwWriteGuid(zf_hid_t group, const GUID &guid);
int zwWritePropertyInt(zf_hid_t group, const char *name, int count, const int *values,
                       int compression);
int zwWritePropertyDouble(zf_hid_t group, const char *name, int count, const double *values,
                          int compression);
int zwWritePropertyDateVector(zf_hid_t group, const char *name,
                              const std::vector<COleDateTime> &dates, int compression);
// Texts in slots as wide as the longest plus one, padded with blanks after
// their terminator. 1; 0 for an empty list or a failed write (never throws).
int zwWritePropertyStrings(zf_hid_t group, const char *name, const std::vector<CString> &texts);
int zwWritePropertyStrings(zf_hid_t group, const char *name, const std::vector<std::string> &texts);
int zwWritePropertyStrings(zf_hid_t group, const std::string &name,
                           const std::vector<std::string> &texts);
int zwWritePropertyGuidVector(zf_hid_t group, const char *name, const std::vector<GUID> &guids);

int zwPropertyExists(zf_hid_t group, const char *name, bool *exists);
int zwPropertyExists(zf_hid_t group, const std::string &name, bool *exists);
int zwPropertyExists(zf_hid_t group, const char *name, unsigned char *exists);
int zwGetPropertyCount(zf_hid_t group, const char *name, int *count);
int zwReadPropertyInt(zf_hid_t group, const char *name, int count, int *values);
int zwReadPropertyInt(zf_hid_t group, const std::string &name, int count, int *values);
// One value, preset to -9999999, which stays when the read fails and throws.
int zwReadPropertyInt(zf_hid_t group, const char *name, int count, int &value);
int zwReadPropertyDouble(zf_hid_t group, const char *name, int count, double *values);
int zwReadPropertyDouble(zf_hid_t group, const std::string &name, int count, double *values);
int zwGetPropertyStringSize(zf_hid_t group, const char *name, int *count, int *width);
int zwReadPropertyStringRaw(zf_hid_t group, const char *name, int count, int width, char *buffer);
// One string; throws when the property holds another number of strings;
// -1 for a zero width.
int zwReadPropertyString(zf_hid_t group, const char *name, CString &value);
int zwReadPropertyString(zf_hid_t group, const std::string &name, std::string &value);
// "GUID", else the older "Guid".
int zwReadGuidString(zf_hid_t group, CString &text);
int zwReadGuid(zf_hid_t group, GUID &guid);
int zwReadPropertyIntVector(zf_hid_t group, const char *name, std::vector<int> &values);
int zwReadPropertyIntVector(zf_hid_t group, const std::string &name, std::vector<int> &values);
int zwReadPropertyFloatVector(zf_hid_t group, const char *name, std::vector<float> &values);
int zwReadPropertyDoubleVector(zf_hid_t group, const char *name, std::vector<double> &values);
int zwReadPropertyDoubleVector(zf_hid_t group, const std::string &name,
                               std::vector<double> &values);
// Appends to dates.
int zwReadPropertyDateVector(zf_hid_t group, const char *name, std::vector<COleDateTime> &dates);
// Negative results for failures other than an unreadable size of a
// fixed-width list, which throws.
int zwReadPropertyStrings(zf_hid_t group, const char *name, std::vector<CString> &texts);
int zwReadPropertyStrings(zf_hid_t group, const char *name, std::vector<std::string> &texts);
int zwReadPropertyStrings(zf_hid_t group, const std::string &name, std::vector<std::string> &texts);
int zwReadPropertyGuidVector(zf_hid_t group, const char *name, std::vector<GUID> &guids);
